#!/usr/bin/env bash
# The launcher as a native Wayland client on labwc (a stacking wlroots
# compositor with the layer shell, Raspberry Pi OS's desktop), with no X
# display: a layer surface of its own, docked and hidden by its margins.
#  1. Saved at the right edge of the 1280×800 output: with the pointer
#     away it hides (right margin 4 - width), leaving its 4 left columns
#     wholly on the output; the pointer on that strip brings it back (the
#     margin back to 0); leaving hides it again; a touch higher on the
#     strip brings it once more.
#  2. Saved at the top edge: it hides leaving its 3 bottom rows; a touch
#     of them brings it back; leaving hides it again.
#  3. Saved away from the edges: it stands at its saved place, and stays
#     there when the pointer comes onto it and leaves. A right click on its
#     entry opens the context menu as a popup of the layer surface (its
#     get_popup request in the protocol log), drawn at the pointer towards
#     the lower right, beside the window; Escape closes it.
# What the windows cover is read off screenshots of labwc's output (a pixel
# of its black background, or not; the window's outermost frame line is
# dark enough to be drawn black there, so the points looked at lie inside
# it); the pictures are kept under
# e2e-screenshots/launcher_labwc/launcher-labwc-*.png.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/wayland/sway_launcher.sh"
# labwc is in Debian 13 and later; ctest counts this code as skipped.
command -v labwc >/dev/null || { echo "labwc is not installed"; exit 77; }
DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=labwc desktop_start
shots=$(screenshots_dir)
rm -f "$shots/launcher-labwc-failure.png"

W=174
H=600

SHOT_PREFIX=launcher-labwc
# quiet_log: the launcher said nothing but the note about the shortcut (and
# the protocol log, when asked for).
quiet_log() {
    [[ -z $(grep -v -e "global shortcut" -e '^\[' "$LOG") ]] || desktop_fail "tavrin said: $(grep -v '^\[' "$LOG")"
}
# 1. Right edge, with the client's protocol log: the margins the window
# hides and comes back with.
right="$DESKTOP_DIR/right"
make_store "$right" "$H" 100 $((1280 - W))
xdotool mousemove 600 400
LAUNCHER_ENV="WAYLAND_DEBUG=client" start_launcher "$right"
expect_points "right edge: hidden with the pointer away" right-hidden "1277 300" "1275 300" "1277 99" "1277 700"
layer_requests | grep -qx "zwlr_layer_surface_v1\.set_margin(100, $((4 - W)), 0, 0)" ||
    desktop_fail "no hidden margin at the right edge; the layer requests: $(layer_requests | tail -n 20)"
xdotool mousemove 1278 300
expect_points "right edge: shown on a touch of the strip" right-shown "1110 300" "1100 300" "1110 99" "1110 700"
layer_requests | grep -qx "zwlr_layer_surface_v1\.set_margin(100, 0, 0, 0)" ||
    desktop_fail "no shown margin at the right edge; the layer requests: $(layer_requests | tail -n 20)"
xdotool mousemove 600 400
expect_points "right edge: hidden again when the pointer left" right-hidden-again "1277 300" "1270 300"
xdotool mousemove 1278 150
expect_points "right edge: shown again higher on the strip" right-shown-again "1110 150" "1100 150"
quiet_log
stop_launcher

# 2. Top edge.
top="$DESKTOP_DIR/top"
make_store "$top" "$H" 0 800
xdotool mousemove 300 700
start_launcher "$top"
expect_points "top edge: hidden with the pointer away" top-hidden "850 1" "850 3" "799 1" "$((800 + W)) 1"
xdotool mousemove 850 1
expect_points "top edge: shown on a touch of the strip" top-shown "850 500" "850 $((H + 2))" "799 500" "$((800 + W)) 500"
xdotool mousemove 300 700
expect_points "top edge: hidden again when the pointer left" top-hidden-again "850 1" "850 4"
quiet_log
stop_launcher

# 3. Away from the edges, with one entry in its one category; the protocol
# log tells the menu's kind of surface.
floating="$DESKTOP_DIR/floating"
make_store "$floating" "$H" 150 400
sqlite3 "$floating/data.db" "insert into 分类 values(1, '常用', 1);
    insert into 软件 values(1, '记录', '/bin/true', '', '常用', 1);"
xdotool mousemove 900 400
LAUNCHER_ENV="WAYLAND_DEBUG=client" start_launcher "$floating"
expect_points "floating: at its saved place" floating "405 155" "399 155" "405 149" "$((400 + W)) 155" "405 $((150 + H))"
xdotool mousemove 480 400
xdotool mousemove 900 400
# A floating window does not hide: past the hide delay it is still there.
holds_for 1500 points_are "405 155" "399 155" "405 149" "$((400 + W)) 155" "405 $((150 + H))" || {
    import -window root "$shots/launcher-labwc-failure.png" 2>/dev/null || true
    desktop_fail "floating: the launcher left its saved place after the pointer came and left"
}
bar_layout 400 150 "$H" 1
entry_x=$((ROW_LEFT + 60)) entry_y=$(($(row_top 0 0) + 15))
# The menu opens at the pointer towards the lower right, past the window's
# right edge (574); nothing of it above the pointer.
beside=$((400 + W + 40))
xdotool mousemove "$entry_x" "$entry_y" click 3
expect_points "floating: the context menu opened at the pointer" menu "$beside $((entry_y + 60))" "$beside $((entry_y - 10))"
layer_requests | grep -q '^zwlr_layer_surface_v1\.get_popup(' ||
    desktop_fail "the menu is no popup of the layer surface; the layer requests: $(layer_requests | tail -n 20)"
xdotool key Escape
expect_points "floating: Escape closed the menu" - "405 155" "$beside $((entry_y + 60))"
quiet_log
stop_launcher
echo "launcher on labwc: a layer surface docked and hidden at the right and top edges, touched and left; a floating window at its saved place, its context menu a popup at the pointer"
