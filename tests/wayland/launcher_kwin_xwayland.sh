#!/usr/bin/env bash
# The launcher through XWayland on KDE's compositor (kwin_wayland with
# XWayland, on its nested X11 backend inside Xvfb; the launcher told to use
# Qt's X11 platform), docked at the right edge. KWin's X11 window manager
# keeps X11 windows on the screen, so the hidden launcher withdraws its
# window and a stand-in shows its strip. With the pointer away it hides; a
# touch of the strip brings it out; the pointer moving on onto another X11
# window hides it again; twice.
# Not checked here, because it does not work on KWin 5.27: hiding when the
# pointer leaves onto a native Wayland window. The launcher's X window gets
# no leave then, and XWayland's pointer stays where it last was over it.
# What the windows cover is read off screenshots of KWin's output; the
# pictures are kept in
# e2e-screenshots/launcher_kwin_xwayland/launcher-kwin-xwayland-*.png.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/wayland/sway_launcher.sh"
DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=kwin DESKTOP_KWIN_XWAYLAND=yes desktop_start
shots=$(screenshots_dir)
rm -f "$shots/launcher-kwin-xwayland-failure.png"

W=174
H=600

SHOT_PREFIX=launcher-kwin-xwayland

# An X11 window at the bottom left, well away from the launcher.
SWAY_CLIENT_ENV="DISPLAY=$KWIN_X_DISPLAY" as_sway_user --exec xev -geometry 300x200+50+500 -event mouse \
    >/dev/null 2>&1 &
desktop_track $!
expect_points "another X11 window" - "200 620" "600 300"

folder="$DESKTOP_DIR/right"
make_store "$folder" "$H" 100 $((1280 - W))
xdotool mousemove 600 300
LAUNCHER_ENV="DISPLAY=$KWIN_X_DISPLAY QT_QPA_PLATFORM=xcb" start_launcher "$folder"
expect_points "hidden at the right edge with the pointer away" hidden "1278 300" "1270 300"
SWAY_CLIENT_ENV="DISPLAY=$KWIN_X_DISPLAY" as_sway_user xdotool search --name '^Tavrin' >/dev/null ||
    desktop_fail "the launcher has no window on XWayland's display $KWIN_X_DISPLAY"
for round in 1 2; do
    xdotool mousemove 1278 300
    expect_points "round $round: shown on a touch of the strip" shown "1110 300" "1100 300"
    xdotool mousemove 1200 320
    xdotool mousemove 200 620
    expect_points "round $round: hidden when the pointer moved onto the other X11 window" - "1278 300" "1270 300"
done
stop_launcher
echo "launcher through XWayland on kwin: the stand-in's strip at the right edge, touched, left onto another X11 window, twice"
