#!/usr/bin/env bash
# The switches of the context menu on a real desktop. "窗口置顶" lifts
# the same native window above other programs' windows without moving it
# and stores n3 = 1; chosen again it drops back below them and stores
# n3 = 0. "登录时启动" writes an XDG autostart entry that starts this very
# program in this folder, and chosen again removes it. "退出时保存位置"
# stores n4 = 1, and "退出" then ends the program, storing where the
# window stood.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
desktop_start
shots=$(screenshots_dir)

W=174
H=673
LEFT=800
TOP=300

folder="$DESKTOP_DIR/switches"
make_store "$folder" "$H" "$TOP" "$LEFT"

stored_is() {
    [[ $(stored "$folder" "$1") == "$2" ]]
}

state_has() {
    [[ $(net_wm_state "$id") == *"$1"* ]]
}

state_lacks() {
    [[ $(net_wm_state "$id") != *"$1"* ]]
}

launcher_above_clock() {
    (($(stacking_rank "$id") > $(stacking_rank "$CLOCK")))
}

clock_above_launcher() {
    (($(stacking_rank "$CLOCK") > $(stacking_rank "$id")))
}

run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map"
place="$LEFT $TOP $W $H"
expect_geometry "$id" "$place" "start at the saved position"

# Another program's window over part of the launcher, reaching out to its
# right.
start_xclock 200x120+$((LEFT + 100))+$((TOP + 200))
desktop_wait_until 5 clock_above_launcher || desktop_fail "the launcher starts above other windows"
state_lacks _NET_WM_STATE_ABOVE || desktop_fail "ABOVE set at start-up: $(net_wm_state "$id")"

# On.
choose_context_item $CONTEXT_ITEM_STAY_ON_TOP
desktop_wait_until 5 state_has _NET_WM_STATE_ABOVE || desktop_fail "窗口置顶 did not set ABOVE: $(net_wm_state "$id")"
desktop_wait_until 5 launcher_above_clock || desktop_fail "the launcher is not above xclock"
move_pointer $((LEFT + W + 50)) $((TOP + 260))
click 1
holds_for 500 launcher_above_clock || desktop_fail "a click on xclock raised it over the launcher on top"
desktop_wait_until 5 stored_is n3 1 || desktop_fail "n3 is '$(stored "$folder" n3)' after 窗口置顶, expected 1"
[[ $(wait_for_window Tavrin) == "$id" ]] || desktop_fail "the window was re-created"
[[ $(win_geometry "$id") == "$place" ]] || desktop_fail "window moved to $(win_geometry "$id") by 窗口置顶"
state_has _NET_WM_STATE_SKIP_TASKBAR || desktop_fail "taskbar entry after 窗口置顶: $(net_wm_state "$id")"
screenshot "$shots/switches-on-top.png"

# Off again.
choose_context_item $CONTEXT_ITEM_STAY_ON_TOP
desktop_wait_until 5 state_lacks _NET_WM_STATE_ABOVE || desktop_fail "ABOVE still set: $(net_wm_state "$id")"
desktop_wait_until 5 stored_is n3 0 || desktop_fail "n3 is '$(stored "$folder" n3)' after the second 窗口置顶, expected 0"
# Back among ordinary windows: a click on the clock's free part raises it
# over the launcher.
move_pointer $((LEFT + W + 50)) $((TOP + 260))
click 1
desktop_wait_until 5 clock_above_launcher || desktop_fail "xclock is not above the launcher any more: launcher $id state $(net_wm_state "$id"), clock $CLOCK, stacking $(xprop -root _NET_CLIENT_LIST_STACKING)"
[[ $(wait_for_window Tavrin) == "$id" ]] || desktop_fail "the window was re-created"
[[ $(win_geometry "$id") == "$place" ]] || desktop_fail "window moved to $(win_geometry "$id")"

# Start on login: on, then off again.
autostart="$XDG_CONFIG_HOME/autostart/tavrin.desktop"
[[ ! -e $autostart ]] || desktop_fail "an autostart entry exists before the switch"
choose_context_item $CONTEXT_ITEM_AUTOSTART
desktop_wait_until 5 test -f "$autostart" || desktop_fail "登录时启动 wrote no $autostart"
desktop-file-validate "$autostart" || desktop_fail "the autostart entry is not valid: $(cat "$autostart")"
entry_value() { sed -n "s/^$1=//p" "$autostart"; }
[[ $(entry_value Exec) == "$TAVRIN_BIN" ]] || desktop_fail "autostart Exec is '$(entry_value Exec)', expected $TAVRIN_BIN"
[[ $(entry_value Path) == "$folder" ]] || desktop_fail "autostart Path is '$(entry_value Path)', expected $folder"
screenshot "$shots/switches-autostart-menu.png"
choose_context_item $CONTEXT_ITEM_AUTOSTART
desktop_wait_until 5 test ! -e "$autostart" || desktop_fail "the second 登录时启动 left $autostart"

# Save the position on exit.
[[ $(stored "$folder" n4) == 0 ]] || desktop_fail "n4 is '$(stored "$folder" n4)' before the switch"
choose_context_item $CONTEXT_ITEM_SAVE_POSITION
desktop_wait_until 5 stored_is n4 1 || desktop_fail "n4 is '$(stored "$folder" n4)' after 退出时保存位置, expected 1"

# 退出: ends the program and stores the position.
stop_xclock
sqlite3 "$folder/data.db" "update 设置 set n1='', n2='';"
choose_context_item $CONTEXT_ITEM_EXIT
expect_exit_code_0 "退出"
[[ $(stored "$folder" "n1 || ',' || n2") == "$TOP,$LEFT" ]] ||
    desktop_fail "stored position '$(stored "$folder" "n1 || ',' || n2")', expected $TOP,$LEFT"
echo "switches_stay_on_top: ok"
