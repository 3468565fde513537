#!/bin/bash
# Idle cost of the launcher on the test desktop, next to a bare Qt window
# measured in the same run: CPU time (user + system, from /proc) over
# SECONDS seconds with the pointer away from the window, for
#   - the launcher floating (demo folder, its animated skin cursor),
#   - the launcher docked at the top and hidden,
#   - the bare Qt window (the reference).
#
# usage: bench/idle_bench.sh BUILD_DIR [SECONDS]   (SECONDS defaults to 60)
set -u
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:?usage: idle_bench.sh BUILD_DIR [SECONDS]}" && pwd)
SECONDS_IDLE=${2:-60}
TAVRIN_BIN="$BUILD_DIR/app/tavrin"
BARE="$BUILD_DIR/bench/bare_window"
for f in "$TAVRIN_BIN" "$BARE"; do
    [[ -x $f ]] || { echo "missing $f: build the targets tavrin and bare_window"; exit 1; }
done
source "$SOURCE_DIR/tests/desktop/desktop.sh"
source "$SOURCE_DIR/tests/desktop/launcher.sh"
desktop_start
HZ=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# idle_percent PID: CPU share over SECONDS_IDLE seconds, in percent.
idle_percent() {
    local t0 t1
    t0=$(cpu_ticks "$1")
    sleep "$SECONDS_IDLE"
    t1=$(cpu_ticks "$1")
    awk -v a="$t0" -v b="$t1" -v s="$SECONDS_IDLE" -v hz="$HZ" 'BEGIN {printf "%.3f", 100 * (b - a) / hz / s}'
}

folder="$DESKTOP_DIR/demo"
bash "$SOURCE_DIR/tools/make-demo.sh" "$folder" >/dev/null
pointer_to 100 900

# Floating at 800,300.
sqlite3 "$folder/data.db" "update 设置 set n1 = '300', n2 = '800';"
run_tavrin "$folder"
wait_for_window Tavrin 20 >/dev/null || { echo "the launcher did not start"; exit 1; }
sleep 2
floating=$(idle_percent "$TAVRIN_PID")
stop_tavrin

# Docked at the top: it hides once the pointer is away.
sqlite3 "$folder/data.db" "update 设置 set n1 = '0', n2 = '800';"
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || { echo "the launcher did not start"; exit 1; }
hidden() { read -r _ y _ < <(win_geometry "$id"); ((y < 0)); }
desktop_wait_until 10 hidden || { echo "the docked launcher did not hide"; exit 1; }
sleep 2
docked=$(idle_percent "$TAVRIN_PID")
stop_tavrin

"$BARE" >/dev/null 2>&1 &
bare_pid=$!
desktop_track "$bare_pid"
wait_for_window BareWindow 20 >/dev/null || sleep 2
sleep 2
bare=$(idle_percent "$bare_pid")

echo "idle CPU over ${SECONDS_IDLE} s on the test desktop, pointer away"
printf '%-34s %8s\n' "launcher floating" "$floating %"
printf '%-34s %8s\n' "launcher docked at the top, hidden" "$docked %"
printf '%-34s %8s\n' "bare Qt window (reference)" "$bare %"
