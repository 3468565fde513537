#!/usr/bin/env bash
# The launcher as a native Wayland client on sway (a wlr layer-shell
# compositor), with no X display at all: it chooses the Wayland platform
# and its layer-shell plugin itself, stands at its saved place, and docks.
#  1. Saved at the right edge of the 1280×800 output: with the pointer
#     away it hides, leaving its 4 left columns on the output; the pointer
#     on that strip brings it back; leaving hides it again.
#  2. Saved at the top edge: it hides leaving its 3 bottom rows; a touch
#     of them brings it back; leaving hides it again.
#  3. At the right edge again, with another program's window holding the
#     keyboard, `tavrin --toggle` brings it with the keyboard (Ctrl+N,
#     typed with the pointer away, makes a category in data.db and does not
#     reach the other window), and a second --toggle sends it back to its
#     hidden place and the keyboard back to the other window.
#  4. A drag from a Wayland drag source (a Qt program, native on sway)
#     that reaches the hidden launcher's strip brings it out; dropped on
#     the bar, the link becomes an entry of the open category in data.db;
#     with the pointer away afterwards the launcher hides again.
#  5. Started with a DESKTOP_STARTUP_ID of its own, a click on an entry
#     starts the program without it: on Wayland no X11 startup id is made;
#     the program's DESKTOP_STARTUP_ID is the fresh activation token of
#     the click (tests/wayland/activation_sway.sh checks the token).
# What the window covers is read off screenshots of sway's output (a pixel
# of sway's grey background, or not).
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/wayland/sway_launcher.sh"
[[ -x ${LAYER_PROBE:-} ]] || desktop_fail "LAYER_PROBE is not set"
DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=sway desktop_start

W=174
H=600

# expect_screen WHAT COVERED_POINT BARE_POINT: waits until the first point
# shows the launcher and the second sway's background.
expect_screen() {
    local what=$1
    desktop_wait_until 10 eval "covered $2 && bare $3" || {
        import -window root "$DESKTOP_DIR/../launcher-sway-failure.png" 2>/dev/null || true
        desktop_fail "$what: expected the launcher at $2 and nothing at $3 (tavrin said: $(cat "$LOG" 2>/dev/null))"
    }
    echo "launcher_sway: $what" >&2
}


# 1. Right edge.
right="$DESKTOP_DIR/right"
make_store "$right" "$H" 100 $((1280 - W))
xdotool mousemove 600 400
start_launcher "$right"
expect_screen "right edge: hidden with the pointer away" "1277 300" "1270 300"
xdotool mousemove 1278 300
expect_screen "right edge: shown on a touch of the strip" "1110 300" "1100 300"
xdotool mousemove 600 400
expect_screen "right edge: hidden again when the pointer left" "1277 300" "1270 300"
xdotool mousemove 1278 100
expect_screen "right edge: shown again" "1110 100" "1100 100"
! grep -q . "$LOG" || grep -v "global shortcut" "$LOG" >&2 || true
stop_launcher

# 2. Top edge.
top="$DESKTOP_DIR/top"
make_store "$top" "$H" 0 800
start_launcher "$top"
expect_screen "top edge: hidden with the pointer away" "850 1" "850 4"
xdotool mousemove 850 1
expect_screen "top edge: shown on a touch of the strip" "850 500" "850 $((H + 2))"
xdotool mousemove 300 700
expect_screen "top edge: hidden again when the pointer left" "850 1" "850 4"
stop_launcher

# 3. The toggle, with the keyboard.
toggle="$DESKTOP_DIR/toggle"
make_store "$toggle" "$H" 100 $((1280 - W))
xdotool mousemove 600 400
start_launcher "$toggle"
expect_screen "toggle: hidden at the start" "1277 300" "1270 300"
other="$DESKTOP_DIR/other.out"
: >"$other"
chmod 666 "$other"
# It runs until its input ends: a pipe this script holds open.
mkfifo -m 666 "$DESKTOP_DIR/other.in"
SWAY_CLIENT_ENV="QT_QPA_PLATFORM=wayland" as_sway_user --exec "$LAYER_PROBE" --toplevel \
    <"$DESKTOP_DIR/other.in" >"$other" 2>/dev/null &
desktop_track $!
exec 9>"$DESKTOP_DIR/other.in"
desktop_wait_until 10 grep -q shown "$other" || desktop_fail "the other window did not show"
# The click goes to the window once sway has it under the pointer (shown
# comes before that): its pointer enter says so.
xdotool mousemove 601 400
desktop_wait_until 10 grep -q "^enter" "$other" || desktop_fail "the other window did not come under the pointer"
xdotool click 1
xdotool key x
desktop_wait_until 10 grep -q "^key x" "$other" || desktop_fail "the other window does not have the keyboard"
SWAY_CLIENT_ENV="HOME=$toggle" as_sway_user "$TAVRIN_BIN" --toggle || desktop_fail "tavrin --toggle failed"
expect_screen "toggle: brought to the right edge" "1110 300" "1100 300"
categories() { sqlite3 "$toggle/data.db" "select count(*) from 分类;"; }
[[ $(categories) == 0 ]] || desktop_fail "the store has categories before Ctrl+N"
xdotool key ctrl+n
desktop_wait_until 10 eval '[[ $(categories) == 1 ]]' || desktop_fail "Ctrl+N after the toggle made no category: the keyboard is not on the launcher"
xdotool key Escape
SWAY_CLIENT_ENV="HOME=$toggle" as_sway_user "$TAVRIN_BIN" --toggle || desktop_fail "the second tavrin --toggle failed"
expect_screen "toggle: sent back to its hidden place" "1277 300" "1270 300"
xdotool key y
desktop_wait_until 10 grep -q "^key y" "$other" || desktop_fail "the keyboard did not go back to the other window"
! grep -q "^key n" "$other" || desktop_fail "Ctrl+N reached the other window"
stop_launcher

# 4. A drop from a Wayland drag source onto the hidden launcher.
drop="$DESKTOP_DIR/drop"
bash "$TAVRIN_SOURCE_DIR/tools/make-demo.sh" "$drop" >/dev/null
sqlite3 "$drop/data.db" "update 设置 set 高度 = '$H', n1 = '100', n2 = '$((1280 - W))';"
entries() { sqlite3 "$drop/data.db" "select count(*) from 软件;"; }
before=$(entries)
xdotool mousemove 600 400
start_launcher "$drop"
expect_screen "drop: hidden at the start" "1277 300" "1270 300"
mkdir -m 755 "$DESKTOP_DIR/things"
mkdir -m 755 "$DESKTOP_DIR/things/Photos"
printf 'file://%s/things/Photos\r\n' "$DESKTOP_DIR" >"$DESKTOP_DIR/links.uri"
chmod 644 "$DESKTOP_DIR/links.uri"
dragged="$DESKTOP_DIR/drag.out"
: >"$dragged"
chmod 666 "$dragged"
SWAY_CLIENT_ENV="QT_QPA_PLATFORM=wayland" as_sway_user --exec "$DRAG_SOURCE" text/uri-list "$DESKTOP_DIR/links.uri" \
    >"$dragged" 2>/dev/null &
desktop_track $!
# The source floats at the middle of the output; press in it and walk to
# the strip in small steps.
desktop_wait_until 10 covered 640 400 || desktop_fail "the drag source did not show"
sleep_steps() { local x=$1 y=$2 tx=$3 ty=$4 i; for ((i = 1; i <= 15; i++)); do
    xdotool mousemove $((x + (tx - x) * i / 15)) $((y + (ty - y) * i / 15)); sleep 0.03; done; }
xdotool mousemove 640 400
xdotool mousedown 1
sleep_steps 640 400 1278 300
expect_screen "drop: a drag on the strip brings it out" "1110 300" "1100 300"
sleep_steps 1278 300 1190 260
xdotool mouseup 1
desktop_wait_until 10 eval '[[ $(entries) == $((before + 1)) ]]' ||
    desktop_fail "the drop made no entry ($(entries) entries, $before before; the source said: $(cat "$dragged"))"
sqlite3 "$drop/data.db" "select 名称, 路径 from 软件;" | grep -q "Photos" || desktop_fail "the new entry is not the dropped folder"
xdotool mousemove 600 400
expect_screen "drop: hidden again when the pointer left" "1277 300" "1270 300"
stop_launcher

# 5. No stale startup id for the programs started.
ids="$DESKTOP_DIR/ids"
make_store "$ids" "$H" 100 $((1280 - W))
cat >"$ids/record.sh" <<SH
#!/bin/sh
echo "\${DESKTOP_STARTUP_ID-none} \${XDG_ACTIVATION_TOKEN-none}" > "$ids/id.part" && mv "$ids/id.part" "$ids/id"
SH
chmod +x "$ids/record.sh"
sqlite3 "$ids/data.db" "insert into 分类 values(1, '常用', 1);
    insert into 软件 values(1, '记录', '$ids/record.sh', '', '常用', 1);"
xdotool mousemove 600 400
LAUNCHER_ENV="DESKTOP_STARTUP_ID=the-launchers-own XDG_ACTIVATION_TOKEN=the-launchers-own" start_launcher "$ids"
expect_screen "startup id: hidden at the start" "1277 300" "1270 300"
xdotool mousemove 1278 300
expect_screen "startup id: shown on a touch of the strip" "1110 300" "1100 300"
bar_layout $((1280 - W)) 100 "$H" 1
xdotool mousemove $((ROW_LEFT + 60)) $(($(row_top 0 0) + 15))
xdotool click 1
desktop_wait_until 10 test -s "$ids/id" || desktop_fail "a click on the entry started nothing (tavrin said: $(cat "$LOG"))"
read -r id token <"$ids/id"
[[ $id != the-launchers-own && $id == "$token" ]] ||
    desktop_fail "the program got DESKTOP_STARTUP_ID '$id' and XDG_ACTIVATION_TOKEN '$token'"
stop_launcher
echo "launcher on sway: docked and hidden at the right and top edges, touched and left, toggled with the keyboard, a drop from a Wayland drag source, no stale startup id for the programs it starts"
