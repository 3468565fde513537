#!/usr/bin/env bash
# The launcher as a native Wayland client on phoc (Phosh's compositor,
# wlroots with the layer shell; the second layer-shell compositor beside
# sway), with no X display: it chooses the Wayland platform and its
# layer-shell plugin itself and says nothing but that it has no global
# shortcut there.
#  1. Saved at the right edge of the 1280×800 output: with the pointer
#     away it hides, leaving its 4 left columns wholly on the output; the
#     pointer on that strip brings it back; leaving hides it again.
#  2. Saved at the top edge: it hides leaving its 3 bottom rows; a touch
#     of them brings it back; leaving hides it again.
#  3. Saved away from the edges: it stands at its saved place, and stays
#     there when the pointer comes onto it and leaves.
# What the window covers is read off screenshots of phoc's output (a pixel
# of phoc's black background, or not; the window's outermost frame line is
# dark enough to be drawn black there, so the points looked at lie inside
# it); the pictures are kept under
# e2e-screenshots/launcher_phoc/launcher-phoc-*.png.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/wayland/sway_launcher.sh"
shots=$(screenshots_dir)
DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=phoc desktop_start

W=174
H=600

SHOT_PREFIX=launcher-phoc
expect_screen() { expect_points "$@"; }
# quiet_log: the launcher said nothing but the note about the shortcut.
quiet_log() {
    [[ -z $(grep -v "global shortcut" "$LOG") ]] || desktop_fail "tavrin said: $(cat "$LOG")"
}

# 1. Right edge.
right="$DESKTOP_DIR/right"
make_store "$right" "$H" 100 $((1280 - W))
xdotool mousemove 600 400
start_launcher "$right"
expect_screen "right edge: hidden with the pointer away" right-hidden "1277 300" "1275 300" "1277 99" "1277 700"
xdotool mousemove 1278 300
expect_screen "right edge: shown on a touch of the strip" right-shown "1110 300" "1100 300"
xdotool mousemove 600 400
expect_screen "right edge: hidden again when the pointer left" right-hidden-again "1277 300" "1270 300"
xdotool mousemove 1278 100
expect_screen "right edge: shown again" right-shown-again "1110 100" "1100 100"
quiet_log
stop_launcher

# 2. Top edge.
top="$DESKTOP_DIR/top"
make_store "$top" "$H" 0 800
start_launcher "$top"
expect_screen "top edge: hidden with the pointer away" top-hidden "850 1" "850 3" "799 1" "$((800 + W)) 1"
xdotool mousemove 850 1
expect_screen "top edge: shown on a touch of the strip" top-shown "850 500" "850 $((H + 2))"
xdotool mousemove 300 700
expect_screen "top edge: hidden again when the pointer left" top-hidden-again "850 1" "850 4"
quiet_log
stop_launcher

# 3. Away from the edges.
floating="$DESKTOP_DIR/floating"
make_store "$floating" "$H" 150 400
start_launcher "$floating"
expect_screen "floating: at its saved place" floating "405 155" "399 155" "405 149" "$((400 + W)) 155" "405 $((150 + H))"
xdotool mousemove 480 400
xdotool mousemove 900 400
# A floating window does not hide: past the hide delay it is still there.
holds_for 1500 points_are "405 155" "399 155" "405 149" "$((400 + W)) 155" "405 $((150 + H))" || {
    import -window root "$shots/launcher-phoc-failure.png" 2>/dev/null || true
    desktop_fail "floating: the launcher left its saved place after the pointer came and left"
}
expect_screen "floating: still there after the pointer came and left" floating-left "$((400 + W - 2)) $((150 + H - 2))" "399 155" "405 149" "$((400 + W)) 155" "405 $((150 + H))"
quiet_log
stop_launcher
echo "launcher on phoc: docked and hidden at the right and top edges, touched and left; a floating window at its saved place"
