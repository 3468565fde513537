#!/bin/bash
# Whether the launcher's memory stays flat in use, on the test desktop: the
# launcher on the store of 5,000 entries in 20 categories, docked at the
# top. Its resident memory (VmRSS, and the anonymous part of it) is read
#   - after the first hide/show cycle (the reference),
#   - after CYCLES hide/show cycles (the pointer leaves, the window slides
#     out of sight; the pointer touches its strip, it comes back),
#   - after opening every category (a click on its header) once, and after
#     ROUNDS such rounds,
# and printed with the growth over the reference (the aim: within 1 MB).
#
# usage: bench/memory_bench.sh BUILD_DIR [CYCLES] [ROUNDS]   (1000 and 10)
set -u
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:?usage: memory_bench.sh BUILD_DIR [CYCLES] [ROUNDS]}" && pwd)
CYCLES=${2:-1000}
ROUNDS=${3:-10}
export TAVRIN_BIN="$BUILD_DIR/app/tavrin"
DOCK="$BUILD_DIR/bench/dock_bench"
CLICKS="$BUILD_DIR/bench/category_click_bench"
for f in "$TAVRIN_BIN" "$DOCK" "$CLICKS"; do
    [[ -x $f ]] || { echo "missing $f: build the targets tavrin, dock_bench and category_click_bench"; exit 1; }
done
source "$SOURCE_DIR/tests/desktop/desktop.sh"
source "$SOURCE_DIR/tests/desktop/launcher.sh"
source "$SOURCE_DIR/bench/stores.sh"
desktop_start

# memory PID: "rss_kb anon_kb"
memory() {
    awk '/^VmRSS:/ {r = $2} /^RssAnon:/ {a = $2} END {print r, a}' "/proc/$1/status"
}

folder="$DESKTOP_DIR/large"
large_folder "$folder"
place_window "$folder" 0 800
pointer_to 100 900
run_tavrin "$folder"
wait_for_window Tavrin 20 >/dev/null || { echo "the launcher did not start"; exit 1; }

"$DOCK" Tavrin 1 >/dev/null || { echo "the first hide/show cycle failed"; exit 1; }
read -r rss0 anon0 < <(memory "$TAVRIN_PID")
"$DOCK" Tavrin $((CYCLES - 1)) >"$DESKTOP_DIR/cycles" || { cat "$DESKTOP_DIR/cycles"; echo "the cycles failed"; exit 1; }
read -r rss1 anon1 < <(memory "$TAVRIN_PID")

# The window is in view with the pointer on it: it stays while the headers
# are clicked. Header 0 is open at start; a round clicks 1..19, then 0.
headers=20
round=$(seq 1 $((headers - 1)) | tr '\n' ' ')0
"$CLICKS" Tavrin "$headers" 0 30 $round >"$DESKTOP_DIR/round1" || { echo "the first round of clicks failed"; exit 1; }
read -r rss2 anon2 < <(memory "$TAVRIN_PID")
clicks=()
for ((r = 2; r <= ROUNDS; r++)); do clicks+=($round); done
if ((${#clicks[@]} > 0)); then
    "$CLICKS" Tavrin "$headers" 0 30 "${clicks[@]}" >"$DESKTOP_DIR/rounds" || { echo "the rounds of clicks failed"; exit 1; }
fi
read -r rss3 anon3 < <(memory "$TAVRIN_PID")
missed=$(cat "$DESKTOP_DIR/round1" "$DESKTOP_DIR/rounds" 2>/dev/null | grep 'ms=-1' | sed 's/ ms=.*//' | tr '\n' ' ')

growth() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%+.2f MB", (b - a) / 1024}'; }
echo "memory of the launcher, 5,000 entries in 20 categories, docked at the top"
printf '%-44s %10s %10s %12s %12s\n' "" "RSS kB" "anon kB" "RSS growth" "anon growth"
printf '%-44s %10s %10s %12s %12s\n' "after the first hide/show cycle" "$rss0" "$anon0" "" ""
printf '%-44s %10s %10s %12s %12s\n' "after $CYCLES hide/show cycles" "$rss1" "$anon1" "$(growth "$rss0" "$rss1")" \
    "$(growth "$anon0" "$anon1")"
printf '%-44s %10s %10s %12s %12s\n' "after opening every category once" "$rss2" "$anon2" "$(growth "$rss0" "$rss2")" \
    "$(growth "$anon0" "$anon2")"
printf '%-44s %10s %10s %12s %12s\n' "after opening every category $ROUNDS times" "$rss3" "$anon3" \
    "$(growth "$rss0" "$rss3")" "$(growth "$anon0" "$anon3")"
[[ -z $missed ]] || echo "(clicks that drew nothing on the window: $missed)"
sed -n 's/^/  /; /trials\|->/p' "$DESKTOP_DIR/cycles"
stop_tavrin
