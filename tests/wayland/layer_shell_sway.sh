#!/usr/bin/env bash
# The layer-shell plugin on sway (or on phoc, with LAYER_SHELL_WM=phoc):
# layer_probe (a 174×300 window painted green with a red left and a blue
# right stripe, 4 px each) asks to be a layer surface at the place given,
# and reports what it gets.
#  1. At 1106,20 on the 1280×800 output (docked at the right edge): drawn
#     there, the pointer entering and leaving it reaches it.
#  2. Moved to 1276,20 (hidden at the right edge): only its red left
#     stripe shows, wholly on the output, and the pointer on that strip
#     enters it. Moved to 500,-297 (hidden at the top): its bottom 3 rows
#     show at the top edge.
#  3. Back at 1106,20, a right click opens its menu as a popup of the
#     layer surface, with the keyboard: a submenu opens with Right, Enter
#     chooses in it; the menu opens again, and Up, Enter chooses its last
#     item.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
[[ -x ${LAYER_PROBE:-} ]] || desktop_fail "LAYER_PROBE is not set"
[[ -d ${LAYER_PLUGINS:-} ]] || desktop_fail "LAYER_PLUGINS is not set"
DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=${LAYER_SHELL_WM:-sway} desktop_start

out="$DESKTOP_DIR/probe.out"
commands="$DESKTOP_DIR/probe.in"
mkfifo -m 666 "$commands"
: >"$out"
chmod 666 "$out"
SWAY_CLIENT_ENV="QT_QPA_PLATFORM=wayland QT_WAYLAND_SHELL_INTEGRATION=tavrin-layer-shell QT_PLUGIN_PATH=$LAYER_PLUGINS" \
    as_sway_user --exec "$LAYER_PROBE" 1106 20 <"$commands" >"$out" 2>"$DESKTOP_DIR/probe.log" &
desktop_track $!
exec 7>"$commands"

# said TEXT: the probe has printed a line starting with TEXT since the
# last `mark`.
MARK=0
mark() { MARK=$(wc -l <"$out"); }
said() { tail -n +"$((MARK + 1))" "$out" | grep -q "^$1"; }
expect() { desktop_wait_until 10 said "$1" || desktop_fail "the probe did not say '$1' (it said: $(tr '\n' '|' <"$out"))"; }
tell() { mark; echo "$1" >&7; expect "${1%% *}d\|moved"; }

# pixel X Y: the colour drawn there, as a name.
pixel() {
    local hex r g b
    hex=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n 2p | sed -nE 's/.*#([0-9A-Fa-f]{6}).*/\1/p')
    [[ -n $hex ]] || { echo none; return; }
    r=$((16#${hex:0:2})) g=$((16#${hex:2:2})) b=$((16#${hex:4:2}))
    if ((r > 150 && g < 80 && b < 80)); then echo red
    elif ((g > 120 && r < 80 && b < 80)); then echo green
    elif ((b > 150 && r < 80 && g < 80)); then echo blue
    else echo other; fi
}
pixel_is() { [[ $(pixel "$1" "$2") == "$3" ]]; }
expect_pixel() {
    desktop_wait_until 10 pixel_is "$1" "$2" "$3" || {
        import -window root "$DESKTOP_DIR/../layer-shell-failure.png" 2>/dev/null || true
        desktop_fail "at $1,$2 the screen shows $(pixel "$1" "$2"), not $3"
    }
}

expect shown
# 1. Docked at the right edge.
expect_pixel 1107 100 red
expect_pixel 1200 100 green
expect_pixel 1278 100 blue
expect_pixel 1100 100 other
mark; xdotool mousemove 1200 100; expect "enter 94 80"
mark; xdotool mousemove 600 400; expect leave

# 2. Hidden at the right edge, then at the top.
mark; echo "move 1276 20" >&7; expect "moved 1276 20"
expect_pixel 1277 100 red
expect_pixel 1270 100 other
mark; xdotool mousemove 1278 100; expect "enter 2 80"
mark; xdotool mousemove 600 400; expect leave
mark; echo "move 500 -297" >&7; expect "moved 500 -297"
expect_pixel 600 1 green
expect_pixel 600 5 other
mark; xdotool mousemove 600 1; expect "enter 100 298"
mark; xdotool mousemove 600 400; expect leave

# 3. The menu, its submenu and the keyboard in them.
mark; echo "move 1106 20" >&7; expect "moved 1106 20"
expect_pixel 1200 100 green
mark; xdotool mousemove 1200 100 click 3; expect "menu shown"
xdotool key Down Right; expect "submenu shown"
xdotool key Return; expect "submenu chosen"; expect "menu closed"
mark; xdotool mousemove 1190 110 click 3; expect "menu shown"
xdotool key Up Return; expect "menu chosen"; expect "menu closed"
echo quit >&7
echo "layer shell on ${LAYER_SHELL_WM:-sway}: placed, hidden to a strip at both edges, entered, menus with the keyboard"
