#!/usr/bin/env bash
# A second start from the menu (`tavrin --show`) while a copy runs: the
# running copy's window, hidden to the tray, comes back into view and the
# second copy ends with 0 and no notice. The request goes over a socket in
# $XDG_RUNTIME_DIR that only the user may use and that takes nothing but
# the one command. A plain second start still gets the notice.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
start_accessible_desktop

folder="$DESKTOP_DIR/show"
make_store "$folder" 673 300 800
run_tavrin "$folder"
first=$TAVRIN_PID
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map"
expect_geometry "$id" "800 300 174 673" "start"

# Hidden to the tray through its menu (隐藏 is the second item).
wait_for_tray_icon
move_pointer "$TRAY_X" "$TRAY_Y"
click 1
desktop_wait_until 5 menu_is_open "$id" || desktop_fail "no tray menu"
xdotool key Down Down Return
desktop_wait_until 5 map_state_is "$id" IsUnMapped || desktop_fail "the window did not hide to the tray"

socket="$XDG_RUNTIME_DIR/tavrin-show"
[ -S "$socket" ] || desktop_fail "no socket at $socket"
[ "$(stat -c '%a %U' "$socket")" = "600 $(id -un)" ] || desktop_fail "socket is $(stat -c '%a %U' "$socket")"

# ask_socket TEXT: sends TEXT and prints the answer (empty when the
# connection was closed unanswered).
ask_socket() {
    python3 - "$socket" "$1" <<'PY'
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.settimeout(10)
s.connect(sys.argv[1])
s.sendall(sys.argv[2].encode())
answer = b""
while True:
    chunk = s.recv(64)
    if not chunk:
        break
    answer += chunk
print(answer.decode(errors="replace"), end="")
PY
}
for other in $'hide\n' $'show\nshow\n' $'SHOW\n' $'quit\n'; do
    answer=$(ask_socket "$other") || desktop_fail "the socket broke on '$other'"
    [ -z "$answer" ] || desktop_fail "the socket answered '$answer' to '$other'"
done
map_state_is "$id" IsUnMapped || desktop_fail "another text than the command showed the window"
kill -0 "$first" || desktop_fail "the running copy ended on a wrong request"

# The second start from the menu.
"$TAVRIN_BIN" --show >"$DESKTOP_DIR/second.log" 2>&1 &
second=$!
desktop_track "$second"
desktop_wait_until 20 bash -c "! kill -0 $second" || desktop_fail "tavrin --show did not end (a notice?)"
code=0
wait "$second" || code=$?
[ "$code" -eq 0 ] || desktop_fail "tavrin --show exited with $code: $(cat "$DESKTOP_DIR/second.log")"
desktop_wait_until 10 map_state_is "$id" IsViewable || desktop_fail "the window did not come back"
expect_geometry "$id" "800 300 174 673" "shown"
screenshot "$shots/show-running-copy.png"

# A plain second start: the notice, exit 0, the first copy untouched.
"$TAVRIN_BIN" >"$DESKTOP_DIR/third.log" 2>&1 &
third=$!
desktop_track "$third"
accessibility_wait_for_text "数据库已锁定，请关闭相应软件后再运行！" 20 ||
    { accessibility_dump >&2; desktop_fail "no notice from a plain second start"; }
xdotool key --clearmodifiers Return
desktop_wait_until 10 bash -c "! kill -0 $third" || desktop_fail "the plain second copy did not end"
code=0
wait "$third" || code=$?
[ "$code" -eq 0 ] || desktop_fail "the plain second copy exited with $code"
kill -0 "$first" || desktop_fail "the first copy is gone"
echo "show_running_copy: ok"
