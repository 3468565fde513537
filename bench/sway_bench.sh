#!/bin/bash
# The launcher on sway (a wlr layer-shell compositor), on the sway test
# desktop (sway's X11 backend in Xvfb, 1280 x 800, XWayland started with
# sway), read off the screen sway draws into (bench/sway_screen_bench):
#   1. start-up to the first frame: the time from the fork to the first
#      pixel other than sway's background on four rows across the middle of
#      the output, and to those rows settled (their last change before
#      500 ms without one: the window painted, where a first frame is not
#      yet), over RUNS runs each (interleaved), for the launcher
#      native (the Wayland platform and its layer-shell plugin, as it
#      chooses by itself on sway), the same launcher through XWayland, and
#      as references a bare Qt window (bench/bare_window) native and through
#      XWayland, and the bare window with one Chinese label through
#      XWayland; demo folder, floating. The bare window's native figure
#      holds sway's transaction timeout (200 ms): after its first frame
#      sway configures the toplevel again (activated, same size) and waits
#      for a commit that Qt 6.4 does not make when nothing changed (with
#      `sway -D txn-timeout=30` the bare window shows about 160 ms sooner); the
#      launcher's layer surface is not held that way, so compare the
#      launcher with the references through XWayland. (sway centres the
#      launcher's X11 window, as any floating X11 window, whatever its
#      saved place; four rows across the middle meet it either way);
#   2. hide and show delays docked at the right edge and at the top: pointer
#      warped away until the window's inside shows the background with its
#      strip left, and warped onto the strip until the inside is covered
#      again (the approach of bench/dock_bench, read as pixels: these
#      figures hold the pointer's way through sway to the client and sway's
#      drawing of the output, which bench/dock_bench's X window positions
#      do not, about 10 ms by the quickest shows);
#   3. idle CPU over IDLE seconds (default 30) with the pointer away, from
#      /proc/PID/stat: the launcher floating and docked at the top hidden,
#      next to the bare Qt window native.
#
# usage: bench/sway_bench.sh BUILD_DIR [RUNS]   (RUNS defaults to 10;
# DOCK_TRIALS [20] and IDLE [30] from the environment)
set -u
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:?usage: sway_bench.sh BUILD_DIR [RUNS]}" && pwd)
RUNS=${2:-10}
DOCK_TRIALS=${DOCK_TRIALS:-20}
IDLE=${IDLE:-30}
PROBE="$BUILD_DIR/bench/sway_screen_bench"
BARE="$BUILD_DIR/bench/bare_window"
TAVRIN="$BUILD_DIR/app/tavrin"
for f in "$PROBE" "$BARE" "$TAVRIN"; do
    [[ -x $f ]] || { echo "missing $f: build the targets tavrin, tavrin_layer_shell, bare_window, sway_screen_bench"; exit 1; }
done
# Natively on Qt 6.8 and later through LayerShellQt (linked), on older Qt
# through the program's own plugin (built beside it).
libraries=$(ldd "$TAVRIN")
grep -q libLayerShellQtInterface <<<"$libraries" ||
    compgen -G "$BUILD_DIR/lib/*/tavrin/wayland-shell-integration/libtavrin_layer_shell.so" >/dev/null ||
    { echo "the layer-shell plugin is not built (target tavrin_layer_shell)"; exit 1; }
command -v sway >/dev/null || { echo "sway is not installed"; exit 1; }
[[ $(id -u) == 0 ]] || { echo "the sway test desktop runs sway as another user: run as root"; exit 1; }
command -v Xwayland >/dev/null || { echo "Xwayland is not installed (package xwayland)"; exit 1; }

source "$SOURCE_DIR/tests/desktop/desktop.sh"
source "$SOURCE_DIR/bench/stores.sh"
W=1280
H=800
DESKTOP_SCREEN_WIDTH=$W DESKTOP_SCREEN_HEIGHT=$H DESKTOP_SWAY_XWAYLAND=yes DESKTOP_WM=sway desktop_start
echo "sway $(sway --version | awk '{print $3}'), XWayland on $SWAY_X_DISPLAY, load $(cut -d' ' -f1-3 /proc/loadavg)"

folder="$DESKTOP_DIR/demo"
demo_folder "$folder"
place_window "$folder" 100 800 600
chown -R "$SWAY_USER" "$folder"
xdotool mousemove 100 780

# client PLATFORM PROGRAM [ARGUMENT]: the command line of a client of this sway as its
# user (see as_sway_user), natively or through XWayland.
client() {
    local display
    case $1 in
    wayland) display=(WAYLAND_DISPLAY="$WAYLAND_DISPLAY") ;;
    xcb) display=(DISPLAY="$SWAY_X_DISPLAY" QT_QPA_PLATFORM=xcb) ;;
    esac
    # shellcheck disable=SC2086 # no argument, no word
    echo env -i XDG_RUNTIME_DIR="$SWAY_RUNTIME_DIR" "${display[@]}" PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$folder" \
        setpriv --reuid="$SWAY_USER" --regid=nogroup --clear-groups "$2" ${3:-}
}
median() { sort -n | awk '{v[NR] = $1} END {if (NR == 0) print "?"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
range() { sort -n | awk 'NR == 1 {min = $1} {max = $1} END {print min "-" max}'; }

# ---- 1. start-up to the first frame --------------------------------------
results="$DESKTOP_DIR/first"
: >"$results"
kinds=("native $(client wayland "$TAVRIN")" "xwayland $(client xcb "$TAVRIN")" "bare $(client wayland "$BARE")"
    "barex $(client xcb "$BARE")" "cjkx $(client xcb "$BARE" --cjk-label)")
for ((run = 1; run <= RUNS; run++)); do
    for kind in "${kinds[@]}"; do
        read -r name command <<<"$kind"
        # shellcheck disable=SC2086 # the command line as client() wrote it
        ms=$(cd "$folder" && "$PROBE" first $((H / 2)) -- $command) || { echo "$name run $run failed"; exit 1; }
        echo "$name $ms" >>"$results"
    done
done
ms() { awk -v k="$1" -v c="${2:-2}" '$1 == k {print $c}' "$results"; }
row() { printf '%-36s %8s ms  %-13s %8s ms  %s\n' "$1" "$(ms "$2" | median)" "$(ms "$2" | range)" \
    "$(ms "$2" 3 | median)" "$(ms "$2" 3 | range)"; }
native=$(ms native | median)
echo "start-up over $RUNS runs each, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-36s %11s  %-13s %11s\n' "" "first frame" "(min-max)" "settled"
row "launcher native (layer shell)" native
row "launcher through XWayland" xwayland
row "bare Qt window native (reference)" bare
row "bare Qt window through XWayland" barex
row "bare window + CJK label, XWayland" cjkx
awk -v n="$native" -v x="$(ms xwayland | median)" -v b="$(ms barex | median)" -v c="$(ms cjkx | median)" \
    'BEGIN {printf "XWayland: launcher / bare+CJK window %.2f, launcher / bare window %.2f; native / XWayland launcher %.2f\n", x / c, x / b, n / x}'

# ---- 2. hide and show delays ---------------------------------------------
covered() { "$PROBE" covered "$1" "$2"; }
bare() { ! covered "$1" "$2"; }
LAUNCHER_PID=""
start_launcher() {
    chown -R "$SWAY_USER" "$folder"
    # shellcheck disable=SC2046 # the command line as client() wrote it
    (cd "$folder" && exec $(client wayland "$TAVRIN")) >"$DESKTOP_DIR/tavrin.out" 2>&1 &
    LAUNCHER_PID=$!
    desktop_track "$LAUNCHER_PID"
}
stop_launcher() {
    kill "$LAUNCHER_PID" 2>/dev/null
    desktop_reap "$LAUNCHER_PID"
}
# dock EDGE TOP LEFT STRIP_X STRIP_Y INSIDE_X INSIDE_Y
dock() {
    place_window "$folder" "$2" "$3" 600
    xdotool mousemove 100 $((H / 2))
    start_launcher
    desktop_wait_until 20 eval "covered $4 $5 && bare $6 $7" || { echo "docked at the $1: the launcher did not hide"; return 1; }
    echo "== docked at the $1 (native, layer shell)"
    "$PROBE" dock "$1" "$DOCK_TRIALS" "$4" "$5"
    local status=$?
    stop_launcher
    return $status
}
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
dock right 100 $((W - 174)) $((W - 2)) 400 $((W - 10)) 400 && dock top 0 800 887 1 887 9 || exit 1

# ---- 3. idle CPU ---------------------------------------------------------
HZ=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
idle_percent() {
    local t0 t1
    t0=$(cpu_ticks "$1")
    sleep "$IDLE"
    t1=$(cpu_ticks "$1")
    awk -v a="$t0" -v b="$t1" -v s="$IDLE" -v hz="$HZ" 'BEGIN {printf "%.3f", 100 * (b - a) / hz / s}'
}
xdotool mousemove 100 780
place_window "$folder" 100 800 600
start_launcher
desktop_wait_until 20 covered 880 400 || { echo "the floating launcher did not show"; exit 1; }
sleep 2
floating=$(idle_percent "$LAUNCHER_PID")
stop_launcher

place_window "$folder" 0 800 600
start_launcher
desktop_wait_until 20 eval "covered 887 1 && bare 887 9" || { echo "the docked launcher did not hide"; exit 1; }
sleep 2
docked=$(idle_percent "$LAUNCHER_PID")
stop_launcher

# shellcheck disable=SC2046 # the command line as client() wrote it
exec $(client wayland "$BARE") >/dev/null 2>&1 &
bare_pid=$!
desktop_track "$bare_pid"
desktop_wait_until 20 covered $((W / 2)) $((H / 2)) || sleep 2
sleep 2
bare=$(idle_percent "$bare_pid")

echo "idle CPU over $IDLE s on sway, pointer away, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-34s %8s\n' "launcher floating" "$floating %"
printf '%-34s %8s\n' "launcher docked at the top, hidden" "$docked %"
printf '%-34s %8s\n' "bare Qt window native (reference)" "$bare %"
