#!/usr/bin/env bash
# The title text and the "save position on exit" switch switched off, on a
# real desktop. A press on the title text ("Tavrin", drawn at window
# 8,8), a move with the button held and a release move the window by the
# pointer's way; once released, the pointer passing over the text moves
# nothing. With the switch off, every way a user closes the launcher (the
# close button, the context menu's 退出, the tray menu's 退出) ends it with
# exit code 0 and leaves the stored position (n1, n2) exactly as it was,
# although the window stood elsewhere: the next start is at the stored
# place again.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
desktop_start
shots=$(screenshots_dir)

W=$LAUNCHER_W
H=673
TOP=300
LEFT=800
# A point on the title text, inside the window.
TEXT_X=20
TEXT_Y=14
# The close button: window (93 + 45, 6), 28 x 15.
CLOSE_X=$((93 + 45 + 14))
CLOSE_Y=$((6 + 7))

folder="$DESKTOP_DIR/unsaved"
make_store "$folder" "$H" "$TOP" "$LEFT" 0
stored_place="text $TOP text $LEFT text 0"
stored_now() {
    stored "$folder" "typeof(n1) || ' ' || n1 || ' ' || typeof(n2) || ' ' || n2 || ' ' || typeof(n4) || ' ' || n4"
}

# drag_title_text DX DY: presses on the title text, moves the pointer in
# four steps by DX, DY with the button held and releases; the window must
# have moved by DX, DY and stay there while the pointer, released, crosses
# the title text again.
drag_title_text() {
    local dx=$1 dy=$2 x y px py step
    read -r x y _ < <(win_geometry "$id")
    px=$((x + TEXT_X))
    py=$((y + TEXT_Y))
    move_pointer "$px" "$py"
    xdotool mousedown 1
    for step in 1 2 3 4; do
        move_pointer $((px + dx * step / 4)) $((py + dy * step / 4))
    done
    xdotool mouseup 1
    local moved="$((x + dx)) $((y + dy)) $W $H"
    expect_geometry "$id" "$moved" "dragged by the title text by $dx,$dy from $x,$y"
    # Released: the pointer moving over the text takes the window nowhere.
    move_pointer $((x + dx + TEXT_X + 6)) $((y + dy + TEXT_Y))
    move_pointer $((x + dx + TEXT_X - 6)) $((y + dy + TEXT_Y - 2))
    move_pointer $((x + dx + 87)) $((y + dy + 300))
    expect_geometry_holds "$id" "$moved" "pointer over the title text after the release"
}

close_with_button() {
    local x y
    read -r x y _ < <(win_geometry "$id")
    move_pointer $((x + CLOSE_X)) $((y + CLOSE_Y))
    click 1
}

close_with_context_menu() {
    choose_context_item "$CONTEXT_ITEM_EXIT"
}

close_with_tray_menu() {
    wait_for_tray_icon
    move_pointer "$TRAY_X" "$TRAY_Y"
    click 1
    desktop_wait_until 5 menu_is_open "$id" || desktop_fail "no tray menu after a click on the tray icon"
    # 显示, 隐藏, 退出: the separator is skipped.
    xdotool key Down Down Down Return
}

# Each way of closing, after a drag through open space (no edge within
# the 10-pixel snapping distance).
for case in "button -300 -150" "context_menu 250 60" "tray_menu -420 -237"; do
    read -r way dx dy <<<"$case"
    run_tavrin "$folder"
    id=$(wait_for_window Tavrin 20) || desktop_fail "$way: main window did not map"
    expect_geometry "$id" "$LEFT $TOP $W $H" "$way: start at the stored place"
    drag_title_text "$dx" "$dy"
    [[ $way == button ]] && screenshot "$shots/title-drag.png"
    "close_with_$way"
    expect_exit_code_0 "closing with the $way"
    [[ $(stored_now) == "$stored_place" ]] ||
        desktop_fail "$way: stored n1, n2, n4 are '$(stored_now)' after the close, expected '$stored_place'"
done
echo "title_drag_unsaved_close: ok"
