#!/usr/bin/env bash
# Docking on two monitors: one 3840 x 1080 X screen split with xrandr into
# LEFT (primary) and RIGHT, 1920 pixels each. The right edge of LEFT is an
# inner edge: a window parked there floats. The right edge of RIGHT is an
# outer edge: the window hides there and comes back when the pointer
# touches its strip, and `tavrin --toggle` (the global shortcut's toggle)
# brings it to the same docked place and back. When RIGHT goes away the window comes onto LEFT; a
# saved place off every monitor (though on the X screen) starts at the
# default place on the primary monitor.
set -euo pipefail
DESKTOP_SCREEN_WIDTH=3840
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
desktop_start
shots=$(screenshots_dir)
command -v xrandr >/dev/null || desktop_fail "xrandr is not installed"

W=174
H=673
xrandr --setmonitor '*LEFT' 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null
monitors=$(xrandr --listmonitors)
[[ $monitors == *"Monitors: 2"* ]] || desktop_fail "the monitors were not made: $monitors"

# ---- the inner edge: floating ----
inner="$DESKTOP_DIR/inner"
make_store "$inner" "$H" 300 $((1920 - W))
move_pointer 300 700
run_tavrin "$inner"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map at the inner edge"
expect_geometry "$id" "$((1920 - W)) 300 $W $H" "start at the right edge of LEFT"
expect_geometry_holds "$id" "$((1920 - W)) 300 $W $H" "at the inner edge, the pointer away"
stop_tavrin

# ---- the outer right edge of RIGHT ----
outer="$DESKTOP_DIR/outer"
make_store "$outer" "$H" 300 $((3840 - W)) 1
run_tavrin "$outer"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map at the outer edge"
shown="$((3840 - W)) 300 $W $H"
hidden="$((3840 - 4)) 300 $W $H"
expect_geometry "$id" "$hidden" "the pointer away: hidden at the right edge of RIGHT"
move_pointer 3839 500
expect_geometry "$id" "$shown" "the pointer on the strip: shown at the right edge of RIGHT"
screenshot "$shots/dock-monitors-right-shown.png"
move_pointer 300 700
expect_geometry "$id" "$hidden" "the pointer away again: hidden"
# The shortcut's toggle brings it to the same docked place with the
# keyboard, where it stays, and sends it back to the hidden place.
toggle_command
expect_geometry "$id" "$shown" "--toggle: docked at the right edge of RIGHT"
desktop_wait_until 5 launcher_has_focus "$id" || desktop_fail "--toggle at the right edge of RIGHT: no keyboard focus"
expect_geometry_holds "$id" "$shown" "--toggle: docked at the right edge of RIGHT, the pointer away"
toggle_command
expect_geometry "$id" "$hidden" "a second --toggle: hidden at the right edge of RIGHT"

# ---- RIGHT goes away: the window comes onto LEFT ----
removed=$(ms_now)
xrandr --delmonitor RIGHT >/dev/null
expect_geometry "$id" "$((1920 - W - 20)) 300 $W $H" "RIGHT removed: the window on LEFT"
echo "dock_monitors: on LEFT $(($(ms_now) - removed)) ms after RIGHT was removed" >&2
screenshot "$shots/dock-monitors-removed.png"
stop_tavrin

# ---- a saved place on the X screen but off every monitor ----
off="$DESKTOP_DIR/off"
make_store "$off" "$H" 300 2500
run_tavrin "$off"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map for the place off every monitor"
expect_geometry "$id" "$((1920 - W - 20)) 20 $W $H" "a saved place off every monitor: the default place"
stop_tavrin

echo "dock_monitors: ok"
