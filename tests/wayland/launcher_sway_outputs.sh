#!/usr/bin/env bash
# The launcher docked on sway (a wlr layer-shell compositor) at an output
# scale of 2 and with two outputs side by side, native on Wayland.
#  1. One 1280×800 output at scale 2 (640×400 logical pixels). Saved at
#     the right edge, the launcher hides leaving its strip of 4 logical
#     columns (8 on the screen) wholly on the output; the pointer on the
#     strip brings it back; leaving hides it again. The same at the top
#     edge, with a strip of 3 logical rows (6 on the screen). Hidden at the
#     right edge at scale 1, the launcher stays hidden there when the scale
#     becomes 2 and then 1.5 while it runs (it does not come out or float
#     off the edge), and a touch brings it out at that edge.
#  2. Two 1280×800 outputs, X11-1 at 0,0 and X11-2 at 1280,0 (two windows
#     of the 2560×800 X screen, moved apart). The launcher stands on the
#     output its saved place is on (its layer surface made on that output):
#     at the right edge of the left output it does not dock (an inner
#     edge, the other output beyond it): touched and left, it stays in
#     view; at the right edge of the right output it hides leaving its
#     strip, comes out on a touch and hides again when the pointer leaves.
#  3. With two outputs, the launcher dragged by its title from the left
#     output until most of it is on the right one stands on the right one
#     (its layer surface made again there: its part left of 1280 is not
#     drawn any more), and a drag there moves it on that output.
#  4. With two outputs, the launcher on the right one: that output taken
#     away (as a monitor unplugged) takes the launcher's layer surface with
#     it. The launcher keeps running and comes onto the remaining output
#     (where the Show command places a window: 20 pixels short of its right
#     edge), and stays there, touched and left.
# What the window covers is read off screenshots of the X screen (a pixel
# of sway's grey background, or not); the pictures are kept under
# e2e-screenshots/launcher_sway_outputs/launcher-sway-outputs-*.png.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/wayland/sway_launcher.sh"
shots=$(screenshots_dir)

W=174

swaymsg_() {
    local socket
    socket=$(ls "$SWAY_RUNTIME_DIR"/sway-ipc.*.sock)
    SWAY_CLIENT_ENV="SWAYSOCK=$socket" as_sway_user swaymsg "$@"
}
# sway 1.7 does not repaint the area a layer surface leaves on an output
# that does not stand at 0,0 (the right one below): there the old picture
# stays until something else repaints it, though the surface is no longer
# there (the pointer meets nothing). Setting the output's place again
# repaints it whole, so the screen shows what sway holds.
REPAINT=""
repaint() { [[ -z $REPAINT ]] || swaymsg_ "$REPAINT" >/dev/null; }
fail_with_shot() {
    import -window root "$shots/launcher-sway-outputs-failure.png" 2>/dev/null || true
    desktop_fail "$1 (tavrin said: $(cat "$LOG" 2>/dev/null))"
}
# expect_screen WHAT COVERED_POINT... -- BARE_POINT...: waits until every
# point before -- shows the launcher and every one after it sway's
# background.
screen_is() {
    repaint
    local want=covered
    while (($#)); do
        if [[ $1 == -- ]]; then want=bare; shift; continue; fi
        "$want" "$1" "$2" || return 1
        shift 2
    done
}
expect_screen() {
    local what=$1
    shift
    desktop_wait_until 10 screen_is "$@" || fail_with_shot "$what: expected the launcher at the points before -- and nothing at those after: $*"
    echo "launcher_sway_outputs: $what" >&2
}


# 1. Scale 2: screen pixels are twice the logical ones.
DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=sway desktop_start
swaymsg_ 'output * scale 2' >/dev/null || desktop_fail "sway refused the scale"
desktop_wait_until 10 eval '[[ $(swaymsg_ -t get_outputs | jq -c ".[0].rect | [.width, .height]") == "[640,400]" ]]' ||
    desktop_fail "the output did not become 640×400 logical pixels"
H=300
right="$DESKTOP_DIR/right"
make_store "$right" "$H" 50 $((640 - W))
xdotool mousemove 600 700
start_launcher "$right"
# The strip: screen columns 1272..1279.
expect_screen "scale 2, right edge: hidden leaving its strip" 1272 400 1279 400 1279 150 -- 1268 400 1279 90
screenshot "$shots/launcher-sway-outputs-scaled-right-hidden.png"
xdotool mousemove 1278 400
expect_screen "scale 2, right edge: shown on a touch of the strip" $((2 * (640 - W) + 4)) 400 1279 400 -- $((2 * (640 - W) - 4)) 400
screenshot "$shots/launcher-sway-outputs-scaled-right-shown.png"
xdotool mousemove 600 700
expect_screen "scale 2, right edge: hidden again when the pointer left" 1272 400 1279 400 -- 1268 400
stop_launcher

top="$DESKTOP_DIR/top"
make_store "$top" "$H" 0 300
start_launcher "$top"
# The strip: screen rows 0..5.
expect_screen "scale 2, top edge: hidden leaving its strip" 700 0 700 5 604 5 -- 700 8 596 3
screenshot "$shots/launcher-sway-outputs-scaled-top-hidden.png"
xdotool mousemove 700 2
expect_screen "scale 2, top edge: shown on a touch of the strip" 700 500 700 $((2 * H - 4)) -- 700 $((2 * H + 4))
screenshot "$shots/launcher-sway-outputs-scaled-top-shown.png"
xdotool mousemove 300 700
expect_screen "scale 2, top edge: hidden again when the pointer left" 700 0 700 5 -- 700 8
stop_launcher

# The output's scale changed while the launcher runs hidden at the right
# edge (1 to 2 to 1.5: 1280, 640 and 853 logical columns): it stays hidden
# there leaving its strip, and a touch brings it out at that edge.
swaymsg_ 'output * scale 1' >/dev/null || desktop_fail "sway refused the scale"
rescaled="$DESKTOP_DIR/rescaled"
make_store "$rescaled" "$H" 50 $((1280 - W))
xdotool mousemove 600 700
start_launcher "$rescaled"
expect_screen "scale 1, right edge: hidden leaving its strip" 1276 200 1279 200 -- 1272 200
swaymsg_ 'output * scale 2' >/dev/null || desktop_fail "sway refused the scale"
expect_screen "scale changed to 2: still hidden at the right edge" 1272 200 1279 200 -- 1268 200 $((2 * (640 - W - 20) + 8)) 200
screenshot "$shots/launcher-sway-outputs-rescaled-hidden.png"
xdotool mousemove 1278 200
expect_screen "scale changed to 2: shown on a touch of the strip" $((2 * (640 - W) + 4)) 200 1279 200 -- $((2 * (640 - W) - 4)) 200
xdotool mousemove 600 700
expect_screen "scale changed to 2: hidden again when the pointer left" 1272 200 1279 200 -- 1268 200
swaymsg_ 'output * scale 1.5' >/dev/null || desktop_fail "sway refused the scale"
expect_screen "scale changed to 1.5: still hidden at the right edge" 1275 200 1279 200 -- 1270 200
xdotool mousemove 1278 200
# 853 - 174 logical is screen column 1018.5.
expect_screen "scale changed to 1.5: shown on a touch of the strip" 1022 200 1279 200 -- 1014 200
screenshot "$shots/launcher-sway-outputs-rescaled-shown.png"
xdotool mousemove 600 700
expect_screen "scale changed to 1.5: hidden again when the pointer left" 1275 200 1279 200 -- 1270 200
stop_launcher
desktop_stop

# The launcher built on LayerShellQt (Qt 6.8 and later) does not come into
# view on sway with two outputs: made on the output that is not Qt's first
# screen, its window gets a size of 0×0 from Qt's Wayland platform when its
# screen is set, and is never shown. Until that is mended, the parts with
# two outputs are skipped there, saying so (ctest counts the test as
# skipped; part 1 above has passed).
# (The list read whole first: "ldd | grep -q" under pipefail fails when
# grep leaves at its match before ldd has written the rest.)
libraries=$(ldd "$TAVRIN_BIN")
if grep -q libLayerShellQtInterface <<<"$libraries"; then
    echo "launcher_sway_outputs: skipped parts 2-4 (two outputs): with LayerShellQt the window on the second output gets a 0x0 size and never shows (known fault)" >&2
    exit 77
fi

# 2. Two outputs side by side.
DESKTOP_SCREEN_WIDTH=2560 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_SWAY_OUTPUTS=2 DESKTOP_WM=sway desktop_start
# sway's X11 backend makes one X window an output, X11-1 first: the newer
# window (the higher id) is X11-2.
output_windows() { xwininfo -root -children | sed -nE 's/^ +(0x[0-9a-f]+) .*1280x800\+0\+0.*/\1/p' | sort; }
desktop_wait_until 10 eval '(($(output_windows | wc -l) == 2))' || desktop_fail "expected two output windows, found: $(output_windows)"
windows=($(output_windows))
xdotool windowmove "${windows[1]}" 1280 0
desktop_wait_until 10 eval '[[ $(win_geometry "${windows[1]}") == "1280 0 1280 800" ]]' ||
    desktop_fail "the second output's window did not move (it is at $(win_geometry "${windows[1]}"))"
swaymsg_ 'output X11-1 pos 0 0' >/dev/null || desktop_fail "sway refused X11-1's position"
swaymsg_ 'output X11-2 pos 1280 0' >/dev/null || desktop_fail "sway refused X11-2's position"
outputs() { swaymsg_ -t get_outputs | jq -c '[.[] | [.name, .rect.x, .rect.y, .rect.width, .rect.height]] | sort'; }
desktop_wait_until 10 eval '[[ $(outputs) == "[[\"X11-1\",0,0,1280,800],[\"X11-2\",1280,0,1280,800]]" ]]' ||
    desktop_fail "the outputs are not side by side: $(outputs)"

REPAINT="output X11-2 pos 1280 0"
H=600
inner="$DESKTOP_DIR/inner"
make_store "$inner" "$H" 100 $((1280 - W))
xdotool mousemove 600 400
start_launcher "$inner"
expect_screen "two outputs, inner edge: in view at its saved place" 1110 300 1279 300 -- 1100 300 1283 300
xdotool mousemove 1200 300
expect_screen "two outputs, inner edge: the pointer on it" 1110 300 1279 300 -- 1100 300
xdotool mousemove 600 400
holds_for 1500 screen_is 1110 300 1279 300 -- 1100 300 ||
    fail_with_shot "two outputs, inner edge: the launcher did not stay in view after the pointer left"
screenshot "$shots/launcher-sway-outputs-inner.png"
echo "launcher_sway_outputs: two outputs, inner edge: stayed in view after the pointer left" >&2
stop_launcher

outer="$DESKTOP_DIR/outer"
make_store "$outer" "$H" 100 $((2560 - W))
xdotool mousemove 1800 400
start_launcher "$outer"
expect_screen "two outputs, outer edge: hidden leaving its strip" 2556 300 2559 300 -- 2550 300 1279 300
screenshot "$shots/launcher-sway-outputs-outer-hidden.png"
xdotool mousemove 2558 300
expect_screen "two outputs, outer edge: shown on a touch of the strip" $((2560 - W + 4)) 300 2559 300 -- $((2560 - W - 4)) 300
screenshot "$shots/launcher-sway-outputs-outer-shown.png"
xdotool mousemove 1800 400
expect_screen "two outputs, outer edge: hidden again when the pointer left" 2556 300 2559 300 -- 2550 300
stop_launcher

# 3. Dragged by its title from the left output onto the right one. The X
# server gives a press's motion to the X window it began in, so sway's
# pointer stays on the left output while a button is held: the first drag
# ends with the pointer at that output's edge and the window's middle on
# the right output, the second drag starts on the right output.
H=400
moved="$DESKTOP_DIR/moved"
make_store "$moved" "$H" 150 300
xdotool mousemove 600 700
start_launcher "$moved"
expect_screen "moved: floating on the left output" 304 300 -- 296 300
drag 350 162 1270 162 30
# Now at 1220: its part on the left output is not drawn any more.
expect_screen "moved: onto the right output" 1284 300 1390 300 -- 1276 300 1224 300 1398 300
screenshot "$shots/launcher-sway-outputs-moved-across.png"
drag 1300 162 1700 162 30
expect_screen "moved: dragged on the right output" 1624 300 -- 1616 300 1276 300
screenshot "$shots/launcher-sway-outputs-moved.png"
stop_launcher

# 4. The launcher's output taken away.
unplug="$DESKTOP_DIR/unplug_output"
cc -O1 -o "$unplug" "$TAVRIN_SOURCE_DIR/tests/wayland/unplug_output.c" -lxcb || desktop_fail "unplug_output did not build"
H=400
gone="$DESKTOP_DIR/gone"
make_store "$gone" "$H" 150 1700
xdotool mousemove 600 700
start_launcher "$gone"
expect_screen "output gone: floating on the right output" 1704 300 -- 1696 300
right_output_gone() { [[ $(outputs) == "[[\"X11-1\",0,0,1280,800]]" ]]; }
"$unplug" "${windows[1]}"
desktop_wait_until 10 right_output_gone || fail_with_shot "output gone: sway did not take the right output away: $(outputs)"
REPAINT=""
# In view 20 pixels short of the left output's right edge.
expect_screen "output gone: the launcher on the remaining output" $((1280 - 20 - W + 4)) 300 $((1280 - 24)) 300 -- $((1280 - 20 - W - 4)) 300 $((1280 - 16)) 300
launcher_ended && fail_with_shot "output gone: the launcher ended"
screenshot "$shots/launcher-sway-outputs-output-gone.png"
xdotool mousemove $((1280 - 60)) 300
xdotool mousemove 600 700
holds_for 600 screen_is $((1280 - 20 - W + 4)) 300 -- $((1280 - 20 - W - 4)) 300 ||
    fail_with_shot "output gone: the launcher did not stay where it came"
launcher_ended && fail_with_shot "output gone: the launcher ended"
stop_launcher

echo "launcher on sway: docked and hidden at the right and top edges at scale 2; with two outputs side by side, not docked at the inner edge, docked at the outer one; onto the remaining output when its own is taken away"
