#!/usr/bin/env bash
# Start-up feedback of a click on an entry, on the X11 test desktop, read
# as a window manager reads it: startup_watch (built here) prints every
# startup notification message sent to the root window with the client
# that sent it, cursor_probe the pointer's picture. The launcher wears
# 春草绿, whose own cursor comes back after the busy pointer. Every message
# looked for must come from the launcher: openbox and xfwm4 end a launch
# themselves when its window maps, so the test runs under IceWM, which
# takes no part (see tests/e2e/CMakeLists.txt).
#  a. An entry whose program writes its environment and ends without a
#     window: the "new:" message names the launch (ID, NAME, SCREEN, BIN,
#     DESKTOP, TIMESTAMP, the ID ending in _TIME and the timestamp); the
#     program got that ID in DESKTOP_STARTUP_ID; the busy pointer shows
#     over the launcher, and after 5 s the skin's cursor again while the
#     launch is still pending; the "remove:" comes after the 15 s timeout.
#  b. With a timeout too long to matter (TAVRIN_STARTUP_TIMEOUT_MS), an
#     entry whose program maps a window carrying its startup id in
#     _NET_STARTUP_ID when the test lets it: no "remove:" before, the
#     "remove:" once it is mapped, and the skin's cursor after it.
#  c. The same through a desktop entry with StartupWMClass whose window
#     carries no id: the "new:" message has the entry's NAME, ICON and
#     WMCLASS, and the window of that class ends the launch.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/e2e/skins_lib.sh"
desktop_start

probe="$DESKTOP_DIR/cursor_probe"
watcher="$DESKTOP_DIR/startup_watch"
window_program="$DESKTOP_DIR/startup_window"
cc -O1 -o "$probe" "$TAVRIN_SOURCE_DIR/tests/e2e/cursor_probe.c" -lX11 -lXfixes ||
    desktop_fail "cannot build the cursor probe (needs libx11-dev and libxfixes-dev)"
for program in startup_watch startup_window; do
    cc -O1 -o "$DESKTOP_DIR/$program" "$TAVRIN_SOURCE_DIR/tests/e2e/$program.c" -lxcb ||
        desktop_fail "cannot build $program (needs libxcb1-dev)"
done

# ---- the store: 春草绿, one category with the three entries -------------------
folder="$DESKTOP_DIR/feedback"
skins_make_folder "$folder" 春草绿
cat >"$folder/env.sh" <<SH
#!/bin/sh
env > "$DESKTOP_DIR/env-a.part" && mv "$DESKTOP_DIR/env-a.part" "$DESKTOP_DIR/env-a"
SH
cat >"$folder/window.sh" <<SH
#!/bin/sh
env > "$DESKTOP_DIR/env-b.part" && mv "$DESKTOP_DIR/env-b.part" "$DESKTOP_DIR/env-b"
exec "$window_program" "$DESKTOP_DIR/go-b" "$DESKTOP_DIR/mapped-b"
SH
cat >"$folder/classwin.sh" <<SH
#!/bin/sh
env > "$DESKTOP_DIR/env-c.part" && mv "$DESKTOP_DIR/env-c.part" "$DESKTOP_DIR/env-c"
exec "$window_program" "$DESKTOP_DIR/go-c" "$DESKTOP_DIR/mapped-c" --no-id
SH
cat >"$folder/classwin.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Class Window
Icon=utilities-terminal
Exec=$folder/classwin.sh
StartupWMClass=StartupWindow
ENTRY
chmod +x "$folder/env.sh" "$folder/window.sh" "$folder/classwin.sh"
sqlite3 "$folder/data.db" "
    delete from 软件;
    insert into 软件 values(1, '环境记录', '$folder/env.sh', '', '常用', 1);
    insert into 软件 values(2, '慢窗口', '$folder/window.sh', '', '常用', 2);
    insert into 软件 values(3, '类窗口', '$folder/classwin.desktop', '', '常用', 3);"
entry_y() { echo $(($(row_top 0 "$1") + 15)); }

# ---- what the desktop sees ---------------------------------------------------
messages="$DESKTOP_DIR/messages.txt"
: >"$messages"
"$watcher" >"$messages" &
desktop_track $!
desktop_wait_until 10 grep -q '^ready ' "$messages" || desktop_fail "startup_watch did not start"
read -r _ id_mask server_time < <(grep '^ready ' "$messages")
id_mask=$((0x$id_mask))

# The launcher's messages: those of its client (the resource id base of
# its window $SKINS_ID), without that prefix.
launcher_messages() {
    local base
    base=$(printf '%08x' $((SKINS_ID & ~id_mask)))
    sed -n "s/^$base //p" "$messages"
}
# new_message ID: the launcher's "new:" message of the launch.
new_message() { launcher_messages | grep -F "new: ID=$1 " | head -n1; }
has_new() { [[ -n $(new_message "$1") ]]; }
has_remove() { launcher_messages | grep -Fxq "remove: ID=$1"; }
# startup_id_of FILE: DESKTOP_STARTUP_ID in an environment the program wrote.
startup_id_of() { sed -n 's/^DESKTOP_STARTUP_ID=//p' "$1"; }

skin_frame=$(/usr/bin/python3 - "$SKINS_ASSETS/春草绿/Normal.ani" <<'PY'
import struct
import sys
data = open(sys.argv[1], "rb").read()
at = data.index(b"icon") + 8
width, height = data[at + 6], data[at + 7]
hot_x, hot_y = struct.unpack_from("<HH", data, at + 10)
print(width or 256, height or 256, hot_x, hot_y)
PY
)
is_skin_cursor() { [[ $("$probe") == "$skin_frame "* ]]; }
# The busy pointer: neither the skin's cursor nor the desktop's; the first
# one seen is the one looked for after, by its size and hot spot (the
# picture changes where the theme animates it, as Debian 13's Adwaita does).
busy=""
is_busy_cursor() {
    local line
    line=$("$probe")
    [[ $line != "$skin_frame "* && $line != "$desktop_cursor" ]] || return 1
    [[ -z $busy || ${line% *} == "${busy% *}" ]]
}

# click_entry ROW: clicks the entry and waits for the busy pointer over it
# (it shows for 5 s from the click at most: looked for at once).
click_entry() {
    move_pointer "$entry_x" "$(entry_y "$1")"
    desktop_wait_until 10 is_skin_cursor || desktop_fail "no skin cursor over entry $1 before the click: $("$probe")"
    click 1
    desktop_wait_until 5 is_busy_cursor ||
        desktop_fail "no busy pointer over the launcher after a click on entry $1: $("$probe") (skin $skin_frame, desktop $desktop_cursor)"
    [[ -n $busy ]] || { busy=$("$probe"); desktop_log "busy pointer: $busy (skin $skin_frame, desktop $desktop_cursor)"; }
}

# start_launcher: runs the launcher on the folder; sets SKINS_ID, its window,
# and the place of the bar's entries.
start_launcher() {
    local x y h
    run_tavrin "$folder"
    SKINS_ID=$(wait_for_window Tavrin 20) || { cat "$folder/tavrin.log" >&2; desktop_fail "the launcher did not map"; }
    read -r x y _ h < <(win_geometry "$SKINS_ID")
    bar_layout "$x" "$y" "$h" 1
    entry_x=$((ROW_LEFT + 60))
    desktop_wait_until 10 is_skin_cursor_at $((x + 90)) $((y + 400)) || desktop_fail "the skin's cursor did not come"
}
is_skin_cursor_at() {
    move_pointer "$1" "$2"
    is_skin_cursor
}

# The desktop's own cursor, where no window is.
move_pointer 300 700
desktop_cursor=$("$probe")

# ---- a. a program without a window: the timeout ends it ----------------------------
start_launcher
click_entry 0
desktop_wait_until 10 test -s "$DESKTOP_DIR/env-a" || desktop_fail "the entry's program did not start"
id=$(startup_id_of "$DESKTOP_DIR/env-a")
[[ $id == tavrin-"$TAVRIN_PID"-*-env.sh-*_TIME* ]] || desktop_fail "the program got DESKTOP_STARTUP_ID '$id'"
desktop_wait_until 10 has_new "$id" || desktop_fail "no new: message for the program's id $id: $(cat "$messages")"
new=$(new_message "$id")
desktop_log "a: $new"
for field in "NAME=环境记录" "SCREEN=0" "BIN=env.sh" "DESKTOP=0"; do
    [[ " $new " == *" $field "* ]] || desktop_fail "the new: message has no $field: $new"
done
timestamp=$(sed -nE 's/.* TIMESTAMP=([0-9]+)( .*|$)/\1/p' <<<"$new")
[[ -n $timestamp && $id == *_TIME"$timestamp" ]] || desktop_fail "TIMESTAMP '$timestamp' is not the id's time ($id)"
# The X server's time of the click: after the watcher's start, in the
# server's milliseconds.
((timestamp > server_time && timestamp < server_time + 600000)) ||
    desktop_fail "TIMESTAMP $timestamp is no X server time after $server_time"
# The busy pointer gives way to the skin's cursor after 5 s, while the
# launch stays pending until the 15 s timeout.
desktop_wait_until 10 is_skin_cursor || desktop_fail "the busy pointer stayed: $("$probe")"
has_remove "$id" && desktop_fail "the launch ended before its timeout: $(cat "$messages")"
desktop_wait_until 60 has_remove "$id" || desktop_fail "no remove: after the timeout: $(cat "$messages")"
stop_tavrin

# ---- b. a window with the id ends the launch ----------------------------------------
export TAVRIN_STARTUP_TIMEOUT_MS=600000
start_launcher
click_entry 1
desktop_wait_until 10 test -s "$DESKTOP_DIR/env-b" || desktop_fail "the window program did not start"
id=$(startup_id_of "$DESKTOP_DIR/env-b")
desktop_wait_until 10 has_new "$id" || desktop_fail "no new: message for the id $id: $(cat "$messages")"
desktop_log "b: $(new_message "$id")"
has_remove "$id" && desktop_fail "the launch ended before its window came: $(cat "$messages")"
touch "$DESKTOP_DIR/go-b"
desktop_wait_until 10 test -s "$DESKTOP_DIR/mapped-b" || desktop_fail "the program's window did not map"
desktop_wait_until 30 has_remove "$id" || desktop_fail "no remove: once the window with the id mapped: $(cat "$messages")"
move_pointer "$entry_x" "$(entry_y 1)"
desktop_wait_until 10 is_skin_cursor || desktop_fail "not the skin's cursor after the launch: $("$probe")"

# ---- c. a desktop entry's window class ends it ---------------------------------------
click_entry 2
desktop_wait_until 10 test -s "$DESKTOP_DIR/env-c" || desktop_fail "the desktop entry's program did not start"
id=$(startup_id_of "$DESKTOP_DIR/env-c")
desktop_wait_until 10 has_new "$id" || desktop_fail "no new: message for the id $id: $(cat "$messages")"
new=$(new_message "$id")
desktop_log "c: $new"
for field in 'NAME="Class Window"' "ICON=utilities-terminal" "WMCLASS=StartupWindow" "BIN=classwin.sh"; do
    [[ " $new " == *" $field "* ]] || desktop_fail "the new: message has no $field: $new"
done
has_remove "$id" && desktop_fail "the launch ended before its window came: $(cat "$messages")"
touch "$DESKTOP_DIR/go-c"
desktop_wait_until 10 test -s "$DESKTOP_DIR/mapped-c" || desktop_fail "the class window did not map"
desktop_wait_until 30 has_remove "$id" || desktop_fail "no remove: once the window of the class mapped: $(cat "$messages")"

# Every message sent, read back whole: the launchers' (the first launcher's
# two of a., then those of the second), and no other.
[[ $(grep -c ' new: ' "$messages") == 3 && $(grep -c ' remove: ' "$messages") == 3 ]] ||
    desktop_fail "expected three new: and three remove: messages: $(cat "$messages")"
echo "launch_feedback: ok"
