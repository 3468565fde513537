#!/usr/bin/env bash
# The launcher's menu, its properties dialog and its saved place, native on
# sway (a wlr layer-shell compositor), driven by sway's real pointer and
# keyboard. The launcher floats at 100,150 (away from every edge), its one
# category 常用 open with one entry.
#  1. 属性… from the entry's context menu opens the properties dialog as a
#     window of its own (a view in sway's tree) that has the keyboard: a
#     name typed into it and Enter store the name in data.db, and the
#     dialog's view is gone.
#  2. A right click on the entry opens the skinned context menu (a popup
#     of the layer surface, seen where it must be on the screen); a click
#     on 新建分类 makes a category in data.db and closes the menu.
#  3. With save-position on, the window dragged by its title to another
#     place and closed by its close button stores that place (n1 top, n2
#     left); started again it stands there. The same at output scale 2,
#     closed through 退出 in the context menu (chosen with the keyboard
#     inside the menu): the stored numbers are logical pixels, the screen
#     shows the window at twice them.
# What the windows cover is read off screenshots of sway's output (a pixel
# of sway's grey background, or not); the pictures are kept under
# e2e-screenshots/launcher_sway_dialogs/launcher-sway-*.png.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/wayland/sway_launcher.sh"
DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=sway desktop_start
shots=$(screenshots_dir)

swaymsg_() {
    local socket
    socket=$(ls "$SWAY_RUNTIME_DIR"/sway-ipc.*.sock)
    SWAY_CLIENT_ENV="SWAYSOCK=$socket" as_sway_user swaymsg "$@"
}
# view_named TEXT: sway shows a window whose title starts with TEXT.
view_named() { swaymsg_ -t get_tree | jq -e --arg t "$1" '[.. | objects | select(.name? | strings | startswith($t))] | length > 0' >/dev/null; }
no_view_named() { ! view_named "$1"; }
# focused_view_named TEXT: that window has sway's keyboard focus.
focused_view_named() {
    swaymsg_ -t get_tree | jq -e --arg t "$1" '[.. | objects | select(.focused? == true and (.name? | strings | startswith($t)))] | length > 0' >/dev/null
}

fail_with_shot() {
    import -window root "$shots/launcher-sway-failure.png" 2>/dev/null || true
    desktop_fail "$1 (tavrin said: $(cat "$LOG" 2>/dev/null))"
}
# expect_screen WHAT COVERED_POINT BARE_POINT
expect_screen() {
    desktop_wait_until 10 eval "covered $2 && bare $3" || fail_with_shot "$1: expected a window at $2 and nothing at $3"
    echo "launcher_sway_dialogs: $1" >&2
}

# open_menu X Y WHAT COVERED_POINT BARE_POINT: one right-click at X Y opens
# the context menu.
open_menu() {
    xdotool mousemove "$1" "$2" click 3
    expect_screen "$3" "$4" "$5"
}

H=400
TOP=150
LEFT=100

# 1. The properties dialog.
edit="$DESKTOP_DIR/edit"
make_store "$edit" "$H" "$TOP" "$LEFT"
sqlite3 "$edit/data.db" "insert into 分类 values(1, '常用', 1);
    insert into 软件 values(1, '记录', '/bin/true', '', '常用', 1);"
xdotool mousemove 900 600
start_launcher "$edit"
expect_screen "floating at its saved place" "$((LEFT + 2)) 300" "$((LEFT - 2)) 300"
bar_layout "$LEFT" "$TOP" "$H" 1
entry_x=$((ROW_LEFT + 60)) entry_y=$(($(row_top 0 0) + 15))
# The menu opens at the pointer, towards the lower right; its first item
# is 21 pixels high below a 1-pixel border, 属性… is the second.
open_menu "$entry_x" "$entry_y" "the context menu opened" "$((entry_x + 150)) $((entry_y + 100))" "$((entry_x + 150)) $((entry_y - 10))"
xdotool mousemove $((entry_x + 60)) $((entry_y + 33)) click 1
desktop_wait_until 10 view_named "属性" || fail_with_shot "属性… opened no window on sway ($(swaymsg_ -t get_tree | jq -c '[.. | objects | .name? | strings]'))"
# sway floats it at the middle of the output, clear of the launcher.
desktop_wait_until 10 covered 640 400 || fail_with_shot "the dialog is not drawn"
desktop_wait_until 10 focused_view_named "属性" || fail_with_shot "the dialog did not get the keyboard"
xdotool type --delay 30 "Notes"
screenshot "$shots/launcher-sway-properties.png"
xdotool key Return
name() { sqlite3 "$edit/data.db" "select name from 软件;"; }
desktop_wait_until 10 eval '[[ $(name) == Notes ]]' ||
    fail_with_shot "the name typed into the dialog was not stored (the entry is named '$(name)'; the dialog may not have the keyboard)"
desktop_wait_until 10 no_view_named "属性" || fail_with_shot "the dialog's window stayed after Enter"
echo "launcher_sway_dialogs: the properties dialog stored the name typed into it and closed" >&2

# 2. The context menu and 新建分类 in it.
categories() { sqlite3 "$edit/data.db" "select count(*) from 分类;"; }
open_menu "$entry_x" "$entry_y" "the context menu opened again" "$((entry_x + 150)) $((entry_y + 100))" "$((entry_x + 150)) $((entry_y - 10))"
screenshot "$shots/launcher-sway-menu.png"
# 新建分类 is the fourth item.
xdotool mousemove $((entry_x + 60)) $((entry_y + 75)) click 1
desktop_wait_until 10 eval '[[ $(categories) == 2 ]]' || fail_with_shot "新建分类 made no category ($(categories) in data.db)"
desktop_wait_until 10 bare $((entry_x + 150)) $((entry_y + 100)) || fail_with_shot "the menu stayed open"
screenshot "$shots/launcher-sway-new-category.png"
echo "launcher_sway_dialogs: 新建分类 from the menu made a category and the menu closed" >&2
stop_launcher

# 3. The saved place after a drag by the title, at scale 1 and 2.
place="$DESKTOP_DIR/place"
make_store "$place" "$H" "$TOP" "$LEFT" 1
xdotool mousemove 900 600
start_launcher "$place"
expect_screen "save-position: at its saved place" "$((LEFT + 2)) 300" "$((LEFT - 2)) 300"
drag $((LEFT + 50)) $((TOP + 12)) $((LEFT + 50 + 450)) $((TOP + 12 + 75)) 15
new_left=$((LEFT + 450)) new_top=$((TOP + 75))
expect_screen "dragged by its title" "$((new_left + 2)) $((new_top + 100))" "$((new_left - 2)) $((new_top + 100))"
screenshot "$shots/launcher-sway-dragged.png"
# The close button: the right one of the title strip's two.
xdotool mousemove $((new_left + 151)) $((new_top + 12)) click 1
desktop_wait_until 10 launcher_ended || fail_with_shot "the close button did not end the launcher"
[[ $(stored "$place" "n1 || ',' || n2") == "$new_top,$new_left" ]] ||
    desktop_fail "stored top,left $(stored "$place" "n1 || ',' || n2"), expected $new_top,$new_left"
start_launcher "$place"
expect_screen "started again at the place it was closed at" "$((new_left + 2)) $((new_top + 100))" "$((new_left - 2)) $((new_top + 100))"
desktop_wait_until 10 bare $((LEFT + 2)) 300 || fail_with_shot "the launcher also shows at its old place"
stop_launcher

swaymsg_ 'output * scale 2' >/dev/null || desktop_fail "sway refused the scale"
desktop_wait_until 10 eval '[[ $(swaymsg_ -t get_outputs | jq ".[0].rect.width") == 640 ]]' || desktop_fail "the output did not become 640 logical pixels wide"
H=300 TOP=40
scaled="$DESKTOP_DIR/scaled"
make_store "$scaled" "$H" "$TOP" "$LEFT" 1
xdotool mousemove 1200 700
start_launcher "$scaled"
# Screen pixels are twice the logical ones.
expect_screen "scale 2: at its saved place" "$((2 * LEFT + 4)) 400" "$((2 * LEFT - 4)) 400"
drag $((2 * LEFT + 100)) $((2 * TOP + 20)) $((2 * LEFT + 100 + 300)) $((2 * TOP + 20 + 60)) 15
new_left=$((LEFT + 150)) new_top=$((TOP + 30))
expect_screen "scale 2: dragged by its title" "$((2 * new_left + 4)) 400" "$((2 * new_left - 4)) 400"
screenshot "$shots/launcher-sway-scaled-dragged.png"
# 退出 is the menu's last item: Up from the top reaches it.
open_menu $((2 * new_left + 120)) 400 "scale 2: the context menu opened" "$((2 * new_left + 120 + 300)) 500" "$((2 * new_left + 120 + 300)) 380"
xdotool key Up Return
desktop_wait_until 10 launcher_ended || fail_with_shot "退出 did not end the launcher"
[[ $(stored "$scaled" "n1 || ',' || n2") == "$new_top,$new_left" ]] ||
    desktop_fail "scale 2: stored top,left $(stored "$scaled" "n1 || ',' || n2"), expected the logical $new_top,$new_left"
start_launcher "$scaled"
expect_screen "scale 2: started again at the place it was closed at" "$((2 * new_left + 4)) 400" "$((2 * new_left - 4)) 400"
screenshot "$shots/launcher-sway-scaled-again.png"
stop_launcher
echo "launcher on sway: the properties dialog and the context menu work, the saved place survives a drag and a restart in logical pixels at scale 1 and 2"
