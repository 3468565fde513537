#!/usr/bin/env bash
# The launcher as a native Wayland client on KDE's compositor (kwin_wayland,
# a layer-shell compositor, on its nested X11 backend inside Xvfb), with no
# X display at all: it makes a layer surface of its own and docks.
#  1. Saved at the right edge of the 1280×800 output: with the pointer
#     away it hides (a negative right margin), leaving its left columns on
#     the output; the pointer on that strip brings it back; leaving hides
#     it again; a touch lower on the strip brings it once more.
#  2. Saved at the top edge: it hides leaving its bottom rows; a touch of
#     them brings it back; leaving hides it again.
# What the window covers is read off screenshots of KWin's output (a pixel
# of its black background, or not); the pictures are kept in
# e2e-screenshots/launcher_kwin/launcher-kwin-*.png.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/wayland/sway_launcher.sh"
DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=kwin desktop_start
shots=$(screenshots_dir)
rm -f "$shots/launcher-kwin-failure.png"

W=174
H=600

SHOT_PREFIX=launcher-kwin

# 1. Right edge, with the client's protocol log.
right="$DESKTOP_DIR/right"
make_store "$right" "$H" 100 $((1280 - W))
xdotool mousemove 600 400
LAUNCHER_ENV="WAYLAND_DEBUG=client" start_launcher "$right"
expect_points "right edge: hidden with the pointer away" right-hidden "1278 300" "1270 300"
layer_requests | grep -q '^zwlr_layer_shell_v1\.get_layer_surface(' ||
    desktop_fail "the launcher made no layer surface: $(grep -v '^\[' "$LOG")"
# Hidden, 4 of its columns stay on the output.
layer_requests | grep -qx "zwlr_layer_surface_v1\.set_margin(100, $((4 - W)), 0, 0)" ||
    desktop_fail "no hidden margin at the right edge; the layer requests: $(layer_requests | tail -n 20)"
xdotool mousemove 1278 300
expect_points "right edge: shown on a touch of the strip" right-shown "1110 300" "1100 300"
xdotool mousemove 600 400
expect_points "right edge: hidden again when the pointer left" - "1278 300" "1270 300"
xdotool mousemove 1278 600
expect_points "right edge: shown again lower on the strip" - "1110 600" "1100 600"
stop_launcher

# 2. Top edge.
top="$DESKTOP_DIR/top"
make_store "$top" "$H" 0 800
xdotool mousemove 300 700
start_launcher "$top"
expect_points "top edge: hidden with the pointer away" top-hidden "850 1" "850 4"
xdotool mousemove 850 1
expect_points "top edge: shown on a touch of the strip" top-shown "850 500" "850 $((H + 2))"
xdotool mousemove 300 700
expect_points "top edge: hidden again when the pointer left" - "850 1" "850 4"
stop_launcher
echo "launcher on kwin: a layer surface, docked and hidden at the right and top edges, touched and left"
