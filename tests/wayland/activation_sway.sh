#!/usr/bin/env bash
# What a click on the native launcher starts may take the focus: on sway
# (which offers xdg-activation) the started program finds an activation
# token in its environment, as XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID,
# and sway honours it.
#  1. Another program's window holds the keyboard. The launcher, docked at
#     the right edge, is brought out and its entry clicked: the entry's
#     script writes down its environment and becomes a Wayland window
#     (layer_probe --toplevel) that sway does not focus by itself
#     (no_focus), and sway is told to focus a window whose activation it
#     accepts.
#  2. The environment holds a token, the same in both variables.
#  3. The window asks for the focus with it (Qt's xdg-shell spends
#     XDG_ACTIVATION_TOKEN): once the pointer has left and the launcher
#     hidden, a key goes to the started window and not to the other one.
#     A token the compositor did not make (or none) leaves the keyboard
#     with the other window.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/wayland/sway_launcher.sh"
[[ -x ${LAYER_PROBE:-} ]] || desktop_fail "LAYER_PROBE is not set"
DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=sway desktop_start

swaymsg_() {
    local socket
    socket=$(ls "$SWAY_RUNTIME_DIR"/sway-ipc.*.sock)
    SWAY_CLIENT_ENV="SWAYSOCK=$socket" as_sway_user swaymsg "$@"
}
swaymsg_ 'focus_on_window_activation focus' >/dev/null || desktop_fail "sway refused focus_on_window_activation"
# Both probes: the other window takes the keyboard by a click.
swaymsg_ 'no_focus [app_id="layer_probe"]' >/dev/null || desktop_fail "sway refused no_focus"
# probes N: sway shows N probe windows.
probes() { (($(swaymsg_ -t get_tree | grep -c '"app_id": "layer_probe"') == $1)); }

shared="$DESKTOP_DIR/shared"
mkdir -m 777 "$shared"

# The other window, clicked: it holds the keyboard.
other="$shared/other.out"
mkfifo -m 666 "$shared/other.in"
SWAY_CLIENT_ENV="QT_QPA_PLATFORM=wayland" as_sway_user --exec "$LAYER_PROBE" --toplevel \
    <"$shared/other.in" >"$other" 2>/dev/null &
desktop_track $!
exec 8>"$shared/other.in"
desktop_wait_until 10 grep -q shown "$other" || desktop_fail "the other window did not show"
desktop_wait_until 10 probes 1 || desktop_fail "sway does not show the other window"
xdotool mousemove 640 400 click 1 key x
desktop_wait_until 10 grep -q "^key x" "$other" || desktop_fail "the other window does not have the keyboard"

# The started program: its environment, then a window it activates when
# told (through a pipe this script holds open).
started="$shared/started.out"
environment="$shared/environment"
mkfifo -m 666 "$shared/started.in"
exec 9<>"$shared/started.in"
cat >"$shared/start.sh" <<SH
#!/bin/sh
env >"$environment.part" && mv "$environment.part" "$environment"
QT_QPA_PLATFORM=wayland exec "$LAYER_PROBE" --toplevel <"$shared/started.in" >"$started" 2>/dev/null
SH
chmod 755 "$shared/start.sh"

folder="$DESKTOP_DIR/launcher"
make_store "$folder" 600 100 $((1280 - LAUNCHER_W))
sqlite3 "$folder/data.db" "insert into 分类(id, name, 排序) values(1, '工具', 1);
    insert into 软件(id, name, target, params, 分类, 排序) values(1, '启动', '$shared/start.sh', '', '工具', 1);"
chown -R "$SWAY_USER" "$folder"
xdotool mousemove 640 400
SWAY_CLIENT_ENV="HOME=$folder" as_sway_user --exec bash -c 'cd "$1" && exec "$2"' _ "$folder" "$TAVRIN_BIN" \
    >"$folder/tavrin.out" 2>&1 &
desktop_track $!

failure_shot() { import -window root "$(screenshots_dir)/activation-sway-failure.png" 2>/dev/null || true; }
desktop_wait_until 20 eval 'covered 1277 300 && ! covered 1270 300' ||
    { failure_shot; desktop_fail "the launcher did not dock at the right edge: $(cat "$folder/tavrin.out")"; }
xdotool mousemove 1278 300
desktop_wait_until 10 covered 1110 300 || { failure_shot; desktop_fail "the launcher did not come out"; }
# The default look: the open category's first entry is the row below its
# header, 68 pixels below the window's top.
xdotool mousemove 1190 168 click 1
desktop_wait_until 20 test -f "$environment" ||
    { failure_shot; desktop_fail "the entry did not start its program: $(cat "$folder/tavrin.out")"; }

token=$(sed -n 's/^XDG_ACTIVATION_TOKEN=//p' "$environment")
startup_id=$(sed -n 's/^DESKTOP_STARTUP_ID=//p' "$environment")
[[ -n $token ]] || desktop_fail "the started program has no XDG_ACTIVATION_TOKEN: $(cat "$environment")"
[[ $startup_id == "$token" ]] || desktop_fail "DESKTOP_STARTUP_ID ($startup_id) is not the token ($token)"
echo "activation_sway: the started program has the token $token" >&2

desktop_wait_until 10 grep -q shown "$started" || desktop_fail "the started window did not show"
desktop_wait_until 10 probes 2 || desktop_fail "sway does not show the started window"
echo activate >&9
xdotool mousemove 640 700
desktop_wait_until 10 eval '! covered 1270 300' || { failure_shot; desktop_fail "the launcher did not hide"; }
xdotool key z
desktop_wait_until 10 eval 'grep -q "^key z" "$started" || grep -q "^key z" "$other"' || true
grep -q "^key z" "$started" ||
    desktop_fail "sway did not give the started window the focus with its token (the key went to $(grep -l '^key z' "$other" "$started" 2>/dev/null))"
! grep -q "^key z" "$other" || desktop_fail "the key reached the other window too"
echo "activation on sway: the started program got a token in its environment, and sway gave it the focus for it"
