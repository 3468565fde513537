#!/usr/bin/env bash
# The global shortcut on the test desktop. The demo launcher, docked at the
# top and hidden there: Ctrl+Alt+Space brings it into view with the
# keyboard focus, also with Num Lock or Caps Lock on, and a second press
# hides it again; `tavrin --toggle` does the same from outside. At the
# right edge both bring it to its docked place there and send it back to
# its hidden place, where the tray's Show puts it 20 pixels short of the
# edge. From the tray it comes and goes back to the tray. Num Lock on
# another modifier than Mod2 is found. `tavrin --shortcut KEYS` moves the
# running copy to other keys at once and lets go of the old ones; a
# combination another program holds gives the notice, at start-up and on a
# change, and the launcher carries on; a text that is no combination ends
# with 2 and changes nothing.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
start_accessible_desktop

grabber="$DESKTOP_DIR/key_grabber"
cc -O1 -o "$grabber" "$TAVRIN_SOURCE_DIR/tests/e2e/key_grabber.c" -lX11 ||
    desktop_fail "cannot build the key grabber"

H=600
LEFT=800
folder="$DESKTOP_DIR/launcher"
mkdir -p "$folder"
sqlite3 "$folder/data.db" <"$TAVRIN_SOURCE_DIR/demo/demo.sql"
sqlite3 "$folder/data.db" "update 设置 set 高度='$H', n1='0', n2='$LEFT';"
hidden="$LEFT $((3 - H)) $LAUNCHER_W $H"

# The whole window on the screen, mapped.
in_view() {
    local x y w h
    map_state_is "$id" IsViewable || return 1
    read -r x y w h < <(win_geometry "$id")
    ((y >= 0 && x >= 0 && y + h <= DESKTOP_SCREEN_HEIGHT && x + w <= DESKTOP_SCREEN_WIDTH))
}
has_focus() { launcher_has_focus "$id"; }
# The first entry of the open category as a screen reader reads it.
first_open_entry() {
    timeout 20 /usr/bin/python3 "$TAVRIN_SOURCE_DIR/tests/desktop/atspi_bar.py" tree 2>/dev/null |
        awk '/^C expanded/ {open = 1; next} open && /^E / {print; exit}'
}
first_entry_focused() { [[ $(first_open_entry) == "E push-button focused "* ]]; }
focus_name() { xdotool getwindowfocus getwindowname 2>/dev/null || echo "(none)"; }

# expect_brought WHAT COMMAND...: COMMAND brings the hidden window into
# view with the keyboard focus; prints the time it took, asserting none.
expect_brought() {
    local what=$1 start
    shift
    start=$(ms_now)
    "$@"
    desktop_wait_until 5 in_view || desktop_fail "$what did not bring the window into view: $(win_geometry "$id")"
    echo "global_shortcut: $what: in view $(($(ms_now) - start)) ms after the key" >&2
    desktop_wait_until 5 has_focus || desktop_fail "$what: the keyboard focus is on $(focus_name), not the launcher"
}

# expect_hidden_again WHAT COMMAND...: COMMAND sends the window in view
# back to its hidden place ($hidden).
expect_hidden_again() {
    local what=$1
    shift
    "$@"
    expect_geometry "$id" "$hidden" "$what"
}

shortcut_key() { xdotool key ctrl+alt+space; }
# shortcut_command KEYS: tavrin --shortcut KEYS in the launcher's folder.
shortcut_command() { (cd "$folder" && exec "$TAVRIN_BIN" --shortcut "$@"); }
lock_state() { xset q | grep -Eo "$1: *(on|off)" | awk '{print $NF}'; }
lock_is() { [[ $(lock_state "$1") == "$2" ]]; }

run_tavrin "$folder"
# The launcher's own output goes with a failure's report.
ln -sf "$folder/tavrin.log" "$DESKTOP_DIR/tavrin.log"
id=$(wait_for_window Tavrin 20) || desktop_fail "the launcher did not appear"
wait_for_tray_icon
move_pointer $((LEFT + 80)) 300
expect_geometry "$id" "$LEFT 0 $LAUNCHER_W $H" "docked at the top, in view while hovered"
move_pointer 300 700
expect_geometry "$id" "$hidden" "hidden at the top once the pointer left"

# ---- 1. the key, with and without the lock keys ------------------------------------
expect_brought "Ctrl+Alt+Space" shortcut_key
desktop_wait_until 10 first_entry_focused || desktop_fail "the focus is not on the first entry: $(first_open_entry)"
screenshot "$shots/global-shortcut-shown.png"
expect_hidden_again "a second Ctrl+Alt+Space" shortcut_key

xdotool key Num_Lock
desktop_wait_until 5 lock_is "Num Lock" on || desktop_fail "Num Lock did not go on: $(xset q | grep Lock)"
expect_brought "Ctrl+Alt+Space with Num Lock on" shortcut_key
expect_hidden_again "a second Ctrl+Alt+Space with Num Lock on" shortcut_key
xdotool key Caps_Lock
desktop_wait_until 5 lock_is "Caps Lock" on || desktop_fail "Caps Lock did not go on: $(xset q | grep Lock)"
expect_brought "Ctrl+Alt+Space with Num Lock and Caps Lock on" shortcut_key
expect_hidden_again "a second Ctrl+Alt+Space with both lock keys on" shortcut_key
xdotool key Num_Lock Caps_Lock
desktop_wait_until 5 lock_is "Num Lock" off && desktop_wait_until 5 lock_is "Caps Lock" off ||
    desktop_fail "the lock keys did not go off: $(xset q | grep Lock)"

# ---- 2. from outside --------------------------------------------------------------
expect_brought "tavrin --toggle" toggle_command
expect_hidden_again "a second tavrin --toggle" toggle_command

# ---- 3. from the tray and back to it -----------------------------------------------
expect_brought "Ctrl+Alt+Space before hiding to the tray" shortcut_key
move_pointer "$TRAY_X" "$TRAY_Y"
click 1
desktop_wait_until 5 menu_is_open "$id" || desktop_fail "no tray menu"
xdotool key Down Down Return
desktop_wait_until 5 map_state_is "$id" IsUnMapped || desktop_fail "隐藏 did not hide the window to the tray"
move_pointer 300 700
expect_brought "Ctrl+Alt+Space on a window in the tray" shortcut_key
desktop_wait_until 10 first_entry_focused || desktop_fail "from the tray: the focus is not on the first entry: $(first_open_entry)"
shortcut_key
desktop_wait_until 5 map_state_is "$id" IsUnMapped ||
    desktop_fail "a second Ctrl+Alt+Space did not send the window back to the tray: $(win_geometry "$id")"
expect_brought "Ctrl+Alt+Space on a window sent back to the tray" shortcut_key
# The pointer passing over it hands it back to docking.
move_pointer $((LEFT + 80)) 300
move_pointer 300 700
expect_geometry "$id" "$hidden" "hidden at the top once the pointer passed over it"

# ---- 4. other keys for a running copy ------------------------------------------------
shortcut_command Meta+F12 >"$DESKTOP_DIR/shortcut.log" 2>&1 ||
    desktop_fail "tavrin --shortcut Meta+F12 failed: $(cat "$DESKTOP_DIR/shortcut.log")"
grep -qx 'shortcut=Meta+F12' "$folder/tavrin.ini" || desktop_fail "tavrin.ini: $(cat "$folder/tavrin.ini")"
expect_brought "Meta+F12 after --shortcut" xdotool key super+F12
expect_hidden_again "a second Meta+F12" xdotool key super+F12
# The old keys are free again: another program can have them.
"$grabber" space 12 >"$DESKTOP_DIR/grabber.out" 2>&1 &
grabber_pid=$!
desktop_track "$grabber_pid"
desktop_wait_until 5 grep -qx grabbed "$DESKTOP_DIR/grabber.out" ||
    desktop_fail "Ctrl+Alt+Space was not let go of: the grabber says '$(cat "$DESKTOP_DIR/grabber.out")'"

# ---- 5. a combination another program holds -------------------------------------
taken="全局快捷键 Ctrl+Alt+Space 已被其他程序占用。"
shortcut_command ctrl+alt+space >"$DESKTOP_DIR/shortcut.log" 2>&1 ||
    desktop_fail "tavrin --shortcut ctrl+alt+space failed: $(cat "$DESKTOP_DIR/shortcut.log")"
accessibility_wait_for_text "$taken" 20 || { accessibility_dump >&2; desktop_fail "no notice of the taken shortcut"; }
box=$(box_window) || desktop_fail "the notice is not on the screen"
import -window "$box" "$shots/global-shortcut-taken.png"
kill -0 "$TAVRIN_PID" || desktop_fail "the launcher ended"
expect_brought "tavrin --toggle beside the notice" toggle_command
expect_hidden_again "tavrin --toggle beside the notice, again" toggle_command
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
desktop_wait_until 10 box_is_gone || desktop_fail "the notice did not close on Return"

# A text that is no combination: exit 2 with the reason, nothing stored.
code=0
shortcut_command Ctrl+Alt+Spcae >"$DESKTOP_DIR/shortcut.log" 2>&1 || code=$?
((code == 2)) || desktop_fail "tavrin --shortcut Ctrl+Alt+Spcae ended with $code"
grep -q "Ctrl+Alt+Spcae" "$DESKTOP_DIR/shortcut.log" || desktop_fail "no reason: $(cat "$DESKTOP_DIR/shortcut.log")"
grep -qx 'shortcut=Ctrl+Alt+Space' "$folder/tavrin.ini" || desktop_fail "tavrin.ini changed: $(cat "$folder/tavrin.ini")"

# At start-up: the notice, once, and the launcher runs on.
stop_tavrin
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "the launcher did not start beside the grabber"
accessibility_wait_for_text "$taken" 20 || { accessibility_dump >&2; desktop_fail "no notice at start-up"; }
[[ $(accessibility_dump | grep -cF "$taken") == 1 ]] || desktop_fail "the notice came more than once"
kill -0 "$TAVRIN_PID" || desktop_fail "the launcher ended after the notice"
stop_tavrin
kill "$grabber_pid"
desktop_reap "$grabber_pid"

# ---- 6. at the right edge ---------------------------------------------------------
# The key and --toggle bring a window hidden at the right edge to its docked
# place there, where a touch of its strip brings it, and send it back to its
# hidden place; the pointer passing over it hands it back to docking. The
# tray's Show still puts it 20 pixels short of the edge.
TOP=300
right="$DESKTOP_DIR/right"
mkdir -p "$right"
sqlite3 "$right/data.db" <"$TAVRIN_SOURCE_DIR/demo/demo.sql"
sqlite3 "$right/data.db" "update 设置 set 高度='$H', n1='$TOP', n2='$((DESKTOP_SCREEN_WIDTH - LAUNCHER_W))';"
docked="$((DESKTOP_SCREEN_WIDTH - LAUNCHER_W)) $TOP $LAUNCHER_W $H"
hidden="$((DESKTOP_SCREEN_WIDTH - 4)) $TOP $LAUNCHER_W $H"
move_pointer 300 700
run_tavrin "$right"
id=$(wait_for_window Tavrin 20) || desktop_fail "the launcher did not start at the right edge"
wait_for_tray_icon
expect_geometry "$id" "$hidden" "hidden at the right edge after the start"
# expect_docked_at_right WHAT COMMAND...: COMMAND brings the window to its
# docked place at the right edge, with the keyboard focus, and it stays.
expect_docked_at_right() {
    local what=$1
    shift
    "$@"
    expect_geometry "$id" "$docked" "$what at the right edge"
    desktop_wait_until 5 has_focus || desktop_fail "$what at the right edge: the keyboard focus is on $(focus_name)"
    expect_geometry_holds "$id" "$docked" "$what at the right edge, the pointer away"
}
expect_docked_at_right "Ctrl+Alt+Space" shortcut_key
screenshot "$shots/global-shortcut-right.png"
expect_hidden_again "a second Ctrl+Alt+Space at the right edge" shortcut_key
expect_docked_at_right "tavrin --toggle" toggle_command
expect_hidden_again "a second tavrin --toggle at the right edge" toggle_command
expect_docked_at_right "Ctrl+Alt+Space once more" shortcut_key
move_pointer $((DESKTOP_SCREEN_WIDTH - 80)) $((TOP + 100))
move_pointer 300 700
expect_geometry "$id" "$hidden" "hidden at the right edge once the pointer passed over it"
move_pointer "$TRAY_X" "$TRAY_Y"
click 1
desktop_wait_until 5 menu_is_open "$id" || desktop_fail "no tray menu at the right edge"
xdotool key Down Return
expect_geometry "$id" "$((DESKTOP_SCREEN_WIDTH - LAUNCHER_W - 20)) $TOP $LAUNCHER_W $H" \
    "the tray's 显示 at the right edge"
stop_tavrin
hidden="$LEFT $((3 - H)) $LAUNCHER_W $H"

# Num Lock on another modifier than Mod2: the launcher finds it in the
# modifier mapping.
xmodmap -e "clear mod2" -e "add mod3 = Num_Lock"
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "the launcher did not start again"
expect_geometry "$id" "$hidden" "hidden at the top after the start"
xdotool key Num_Lock
desktop_wait_until 5 lock_is "Num Lock" on || desktop_fail "Num Lock did not go on: $(xset q | grep Lock)"
expect_brought "Ctrl+Alt+Space with Num Lock on Mod3" shortcut_key
expect_hidden_again "a second Ctrl+Alt+Space with Num Lock on Mod3" shortcut_key
stop_tavrin

# --user-folder decides the folder, and the setting needs no display.
env -u DISPLAY "$TAVRIN_BIN" --user-folder --shortcut None >"$DESKTOP_DIR/shortcut.log" 2>&1 ||
    desktop_fail "tavrin --user-folder --shortcut None failed: $(cat "$DESKTOP_DIR/shortcut.log")"
grep -qx 'shortcut=none' "$XDG_DATA_HOME/tavrin/tavrin.ini" ||
    desktop_fail "no shortcut=none in the user folder: $(cat "$XDG_DATA_HOME/tavrin/tavrin.ini" 2>&1)"
grep -qx 'shortcut=Ctrl+Alt+Space' "$folder/tavrin.ini" || desktop_fail "the other folder's tavrin.ini changed"

# A tavrin.ini that is a FIFO (`timeout` only ends a command that hangs):
# exit 1 with the file named, and the FIFO left as it is.
mkdir -p "$DESKTOP_DIR/fifo-folder"
mkfifo "$DESKTOP_DIR/fifo-folder/tavrin.ini"
code=0
(cd "$DESKTOP_DIR/fifo-folder" && exec timeout 60 "$TAVRIN_BIN" --shortcut Meta+F12) >"$DESKTOP_DIR/shortcut.log" 2>&1 ||
    code=$?
((code == 1)) || desktop_fail "tavrin --shortcut with a FIFO tavrin.ini ended with $code: $(cat "$DESKTOP_DIR/shortcut.log")"
grep -qF "$DESKTOP_DIR/fifo-folder/tavrin.ini: not a regular file" "$DESKTOP_DIR/shortcut.log" ||
    desktop_fail "the FIFO was not named: $(cat "$DESKTOP_DIR/shortcut.log")"
[[ -p $DESKTOP_DIR/fifo-folder/tavrin.ini ]] || desktop_fail "the FIFO tavrin.ini was replaced"

# No copy running: --toggle says so.
code=0
"$TAVRIN_BIN" --toggle >"$DESKTOP_DIR/toggle.log" 2>&1 || code=$?
((code == 1)) || desktop_fail "tavrin --toggle without a running copy ended with $code"
echo "global_shortcut: ok"
