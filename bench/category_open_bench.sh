#!/bin/bash
# Opening a category of 250 entries next to opening one of 5, on the test
# desktop in one run: the time from the click on the header to the last
# drawing of the window (its visible rows with their pictures), in
# milliseconds and in frames of 16.7 ms. The first opening of each looks
# up pictures not seen before (programs, files, folders, configuration
# files and compressed change logs of this machine); later openings find
# them made. The store: bench/stores.sh open_folder.
#
# usage: bench/category_open_bench.sh BUILD_DIR [TRIALS]   (TRIALS defaults to 15)
set -u
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:?usage: category_open_bench.sh BUILD_DIR [TRIALS]}" && pwd)
TRIALS=${2:-15}
export TAVRIN_BIN="$BUILD_DIR/app/tavrin"
CLICKS="$BUILD_DIR/bench/category_click_bench"
for f in "$TAVRIN_BIN" "$CLICKS"; do
    [[ -x $f ]] || { echo "missing $f: build the targets tavrin and category_click_bench"; exit 1; }
done
source "$SOURCE_DIR/tests/desktop/desktop.sh"
source "$SOURCE_DIR/tests/desktop/launcher.sh"
source "$SOURCE_DIR/bench/stores.sh"
desktop_start

folder="$DESKTOP_DIR/open"
open_folder "$folder" || exit 1
place_window "$folder" 80 800 900
pointer_to 100 900
run_tavrin "$folder"
wait_for_window Tavrin 20 >/dev/null || { echo "the launcher did not start"; exit 1; }
sleep 1

# Header 0 (one entry) is open at start; 1 holds 5 entries, 2 holds 250.
clicks=()
for ((t = 0; t < TRIALS; t++)); do clicks+=(1 2); done
"$CLICKS" Tavrin 3 0 300 "${clicks[@]}" >"$DESKTOP_DIR/clicks" || { echo "the clicks failed"; exit 1; }
grep -q 'ms=-1' "$DESKTOP_DIR/clicks" && { echo "a click drew nothing:"; cat "$DESKTOP_DIR/clicks"; exit 1; }
stop_tavrin

ms_of() { grep " header=$1 " "$DESKTOP_DIR/clicks" | sed -n "$2" | sed 's/.* ms=\([^ ]*\).*/\1/'; }
median() { sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
row() {
    awk -v what="$1" -v ms="$2" -v ref="$3" 'BEGIN {
        printf "%-40s %9.1f ms %6.2f frames   %5.2fx the 5-entry category\n", what, ms, ms / 16.7, ms / ref }'
}
cold5=$(ms_of 1 1p)
cold250=$(ms_of 2 1p)
warm5=$(ms_of 1 '2,$p' | median)
warm250=$(ms_of 2 '2,$p' | median)
max250=$(ms_of 2 '2,$p' | sort -g | tail -n1)
echo "opening a category: click -> visible rows painted with their pictures (window 900 high)"
row "5 entries, first opening" "$cold5" "$cold5"
row "250 entries, first opening" "$cold250" "$cold5"
row "5 entries, median of $((TRIALS - 1)) more" "$warm5" "$warm5"
row "250 entries, median of $((TRIALS - 1)) more" "$warm250" "$warm5"
row "250 entries, slowest of $((TRIALS - 1)) more" "$max250" "$warm5"
