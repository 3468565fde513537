#!/usr/bin/env bash
# Docking at a high-DPI scale. DOCK_SCALE picks how the scale comes:
#   xft120   Xft.dpi 120 (scale 1.25) on a 2400 x 1350 screen;
#   xft144   Xft.dpi 144 (scale 1.5) on a 2880 x 1620 screen;
#   factor2  QT_SCALE_FACTOR=2 on a 3840 x 2160 screen.
# Both are 1920 x 1080 logical pixels, the unit of the store. The window is
# 174 x height logical pixels, times the scale in device pixels; docked at
# the top it hides leaving a strip of at least 3 device pixels on the
# screen and comes back when the pointer touches it, likewise at the right
# edge, and `tavrin --toggle` (the global shortcut's toggle) brings it to
# the same docked place and back at both edges; closed while hidden it stores its place in logical pixels and the
# next start puts it back there.
set -euo pipefail
case ${DOCK_SCALE:-xft144} in
xft120) SCALE=1.25 DESKTOP_SCREEN_WIDTH=2400 DESKTOP_SCREEN_HEIGHT=1350 ;;
xft144) SCALE=1.5 DESKTOP_SCREEN_WIDTH=2880 DESKTOP_SCREEN_HEIGHT=1620 ;;
factor2) SCALE=2 DESKTOP_SCREEN_WIDTH=3840 DESKTOP_SCREEN_HEIGHT=2160 ;;
*) echo "unknown DOCK_SCALE $DOCK_SCALE" >&2; exit 1 ;;
esac
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
desktop_start
shots=$(screenshots_dir)
case $DOCK_SCALE in
xft120) echo "Xft.dpi: 120" | xrdb -merge ;;
xft144) echo "Xft.dpi: 144" | xrdb -merge ;;
factor2) export QT_SCALE_FACTOR=2 ;;
esac

W=174
H=600
SCREEN_W=$DESKTOP_SCREEN_WIDTH
# dev N: N logical pixels in device pixels, rounded like Qt (half up).
dev() {
    awk -v n="$1" -v s="$SCALE" 'BEGIN { v = n * s; r = int(v); if (v - r >= 0.5) r++; if (v < 0 && v - r >= 0.5) r++; print r }'
}
DW=$(dev $W)
DH=$(dev $H)

# near A B: the two numbers differ by at most one pixel.
near() { (($1 - $2 <= 1 && $2 - $1 <= 1)); }

# is_hidden_at_top ID X: at X, above the screen but for a strip of at least
# 3 device pixels, at most 3 logical ones (plus a pixel of rounding).
is_hidden_at_top() {
    local x y w h
    read -r x y w h < <(shown_geometry "$1")
    ((x == $2 && y < 0 && y + h >= 3 && y + h <= $(dev 3) + 1))
}

# is_hidden_at_right ID Y: at Y, right of the screen but for a strip of at
# least 3 device pixels, at most 4 logical ones (plus a pixel).
is_hidden_at_right() {
    local x y w h
    read -r x y w h < <(shown_geometry "$1")
    ((y == $2 && SCREEN_W - x >= 3 && SCREEN_W - x <= $(dev 4) + 1))
}

# is_shown_at_right ID Y: at Y, its right edge on the screen's (to a pixel
# of rounding: 1746 logical pixels are 2182.5 device ones at 1.25).
is_shown_at_right() {
    local x y w h
    read -r x y w h < <(shown_geometry "$1")
    ((y == $2)) && near $((x + w)) "$SCREEN_W"
}

expect_true() {
    desktop_wait_until 5 "${@:2}" || desktop_fail "$1: window at $(shown_geometry "$id")"
}

# ---- the window's size, docked at the top ----
LEFT=800
folder="$DESKTOP_DIR/top"
# The demo store, for the pictures of its entries in the screenshots.
mkdir -p "$folder"
sqlite3 "$folder/data.db" <"$TAVRIN_SOURCE_DIR/demo/demo.sql"
sqlite3 "$folder/data.db" "update 设置 set 高度='$H', n1='0', n2='$LEFT', n4='1';"
move_pointer "$(dev $((LEFT + 50)))" "$(dev 300)"
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map"
read -r x y w h < <(win_geometry "$id")
near "$w" "$DW" && near "$h" "$DH" || desktop_fail "window is $w x $h device pixels, expected $DW x $DH at scale $SCALE"
shown="$(dev $LEFT) 0 $w $h"
expect_geometry "$id" "$shown" "start at the saved top position"
screenshot "$shots/dock-scaled-$DOCK_SCALE-shown.png"

move_pointer 300 "$(dev 700)"
expect_true "the pointer away: hidden at the top" is_hidden_at_top "$id" "$(dev $LEFT)"
screenshot "$shots/dock-scaled-$DOCK_SCALE-top-hidden.png"
move_pointer "$(dev $((LEFT + 50)))" 1
expect_geometry "$id" "$shown" "the pointer on the top strip: shown"
move_pointer 300 "$(dev 700)"
expect_true "the pointer away again: hidden" is_hidden_at_top "$id" "$(dev $LEFT)"
hidden=$(shown_geometry "$id")
toggle_command
expect_geometry "$id" "$shown" "--toggle: docked at the top"
desktop_wait_until 5 launcher_has_focus "$id" || desktop_fail "--toggle at the top: no keyboard focus"
toggle_command
expect_geometry "$id" "$hidden" "a second --toggle: hidden at the top"

# ---- closed while hidden (tray menu, 退出): stored in logical pixels ----
wait_for_tray_icon
move_pointer "$TRAY_X" "$TRAY_Y"
click 1
desktop_wait_until 5 menu_is_open "$id" || desktop_fail "no tray menu"
xdotool key Down Down Down Return
expect_exit_code_0 "退出 from the tray menu"
[[ $(stored "$folder" "n1 || ',' || n2") == "$((3 - H)),$LEFT" ]] ||
    desktop_fail "stored position '$(stored "$folder" "n1 || ',' || n2")', expected $((3 - H)),$LEFT"
move_pointer 300 "$(dev 700)"
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map after the restart"
expect_geometry "$id" "$hidden" "restart at the stored hidden place"
move_pointer "$(dev $((LEFT + 50)))" 1
expect_geometry "$id" "$shown" "the restored window comes back at the top"
move_pointer 300 "$(dev 700)"
stop_tavrin

# ---- docked at the right ----
TOP=300
folder="$DESKTOP_DIR/right"
make_store "$folder" "$H" "$TOP" $((1920 - W))
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map at the right"
expect_true "the pointer away: hidden at the right" is_hidden_at_right "$id" "$(dev $TOP)"
screenshot "$shots/dock-scaled-$DOCK_SCALE-right-hidden.png"
move_pointer $((SCREEN_W - 1)) "$(dev $((TOP + 100)))"
expect_true "the pointer on the right strip: shown" is_shown_at_right "$id" "$(dev $TOP)"
move_pointer 300 "$(dev 700)"
expect_true "the pointer away again: hidden at the right" is_hidden_at_right "$id" "$(dev $TOP)"
# The shortcut's toggle: to the docked place with the keyboard, and back.
toggle_command
expect_true "--toggle: docked at the right" is_shown_at_right "$id" "$(dev $TOP)"
desktop_wait_until 5 launcher_has_focus "$id" || desktop_fail "--toggle at the right: no keyboard focus"
holds_for 600 is_shown_at_right "$id" "$(dev $TOP)" || desktop_fail "--toggle at the right: moved to $(shown_geometry "$id")"
screenshot "$shots/dock-scaled-$DOCK_SCALE-right-toggled.png"
toggle_command
expect_true "a second --toggle: hidden at the right" is_hidden_at_right "$id" "$(dev $TOP)"
stop_tavrin

echo "dock_scaled ($DOCK_SCALE): ok"
