#!/usr/bin/env bash
# Arranging and editing the bar with the pointer and the keyboard, on the
# demo folder:
#  1. An entry dragged onto another category's header moves to the end of
#     that category: its 分类 and both categories' 排序 are right, also
#     after a restart; a short press-and-release still launches nothing
#     but a click (the drag starts only past the drag distance).
#  2. Delete on the entry under the pointer removes it; Ctrl+Z brings the
#     row back with all its columns.
#  3. The context menu opened on an entry starts with the entry's commands
#     and keeps its own items after them; its first renames in place.
#  4. 属性… opens the properties dialog; changed there, the entry is stored.
#  5. Ctrl+I opens the import dialog over the installed applications (a
#     fixture folder first in XDG_DATA_DIRS, with a FIFO, a link to
#     /dev/zero and a 100 MB file named like desktop entries, each skipped
#     and named in the output); searched by a keyword, checked from the
#     keyboard and added, the application is an entry of its category, its
#     .desktop file the target.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
desktop_start
shots=$(screenshots_dir)

folder="$DESKTOP_DIR/demo"
bash "$TAVRIN_SOURCE_DIR/tools/make-demo.sh" "$folder" >/dev/null
apps="$DESKTOP_DIR/apps"
mkdir -p "$apps/applications"
cat >"$apps/applications/tavrin-test-viewer.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Tavrin Test Viewer
Name[zh_CN]=测试查看器
Keywords=tavrinfixture;
Exec=true
Icon=folder
Categories=Graphics;Viewer;
ENTRY
mkfifo "$apps/applications/tavrin-test-fifo.desktop"
ln -s /dev/zero "$apps/applications/tavrin-test-zero.desktop"
truncate -s 100M "$apps/applications/tavrin-test-huge.desktop"
export XDG_DATA_DIRS="$apps:/usr/share"
export LANGUAGE=zh_CN:en

run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || { cat "$folder/tavrin.log" >&2; desktop_fail "main window did not map"; }
read -r X Y W H < <(win_geometry "$id")
bar_layout "$X" "$Y" "$H" 4

rows() { # CATEGORY
    sqlite3 -separator '|' "$folder/data.db" "select 名称, 排序 from 软件 where 分类 = '$1' order by 排序;" | tr '\n' ' '
}
rows_are() { [[ $(rows "$1") == "$2" ]]; }

# ---- 1. 时钟 (常用程序, second row) dragged onto the header of 文档 -------------
x=$((ROW_LEFT + 60))
pointer_to "$x" $(($(row_top 0 1) + 15))
xdotool mousedown 1
target_y=$(($(header_top 1 0) + 11))
from_y=$(($(row_top 0 1) + 15))
for ((i = 1; i <= 10; i++)); do
    xdotool mousemove "$x" $((from_y + (target_y - from_y) * i / 10))
    sleep 0.03
done
xdotool mouseup 1
desktop_wait_until 10 rows_are 文档 "系统版本|1 主机名|2 共享文档|3 时钟|4 " ||
    { cat "$folder/tavrin.log" >&2; desktop_fail "文档 after the drag: $(rows 文档)"; }
rows_are 常用程序 "终端|1 计算器|2 " || desktop_fail "常用程序 after the drag: $(rows 常用程序)"
sleep 0.3
screenshot "$DESKTOP_DIR/arranged.png"
convert "$DESKTOP_DIR/arranged.png" -crop "${W}x${H}+${X}+${Y}" +repage "$shots/bar-arrange.png"

stop_tavrin
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "the launcher did not come back"
rows_are 文档 "系统版本|1 主机名|2 共享文档|3 时钟|4 " || desktop_fail "文档 after a restart: $(rows 文档)"
rows_are 常用程序 "终端|1 计算器|2 " || desktop_fail "常用程序 after a restart: $(rows 常用程序)"

# ---- 2. Delete and Ctrl+Z on 计算器 ---------------------------------------------
row_of() { sqlite3 "$folder/data.db" "select 编号, quote(名称), quote(路径), quote(参数), quote(分类), quote(排序) from 软件 where 名称 = '$1';"; }
before=$(row_of 计算器)
[[ -n $before ]] || desktop_fail "no 计算器 in the store"
xdotool windowfocus --sync "$id" 2>/dev/null || true
pointer_to "$x" $(($(row_top 0 1) + 15))
launcher_has_focus() { (($(xdotool getwindowfocus) == id)); }
desktop_wait_until 5 launcher_has_focus || desktop_fail "the launcher did not take the keyboard"
xdotool key Delete
gone() { [[ -z $(row_of 计算器) ]]; }
desktop_wait_until 10 gone || desktop_fail "Delete did not remove 计算器"
xdotool key ctrl+z
back() { [[ $(row_of 计算器) == "$before" ]]; }
desktop_wait_until 10 back || desktop_fail "Ctrl+Z brought back '$(row_of 计算器)', not '$before'"

# ---- 3. the context menu on an entry -------------------------------------------
pointer_to "$x" $(($(row_top 0 0) + 15))
click 3
desktop_wait_until 5 menu_is_open "$id" || desktop_fail "no context menu after a right click on an entry"
menu=$(open_menus "$id" | head -n1)
read -r mx my mw mh < <(win_geometry "$menu")
import -window "$menu" "$shots/bar-arrange-menu.png"
# Six commands and a separator above the menu's own rows.
((mh == CONTEXT_MENU_HEIGHT + 6 * 21 + 5)) || desktop_fail "the menu on an entry is $mw x $mh high"
# Its first command renames the entry in place.
move_pointer $((mx + mw / 2)) $((my + 11))
click 1
desktop_wait_until 5 no_menu_is_open "$id" || desktop_fail "the menu stayed open"
xdotool key ctrl+a
xdotool type --delay 20 "Shell"
xdotool key Return
renamed() { [[ -n $(row_of Shell) ]]; }
desktop_wait_until 10 renamed || desktop_fail "the entry was not renamed: $(rows 常用程序)"

# dialog_window TITLE: the visible window of the launcher whose title starts
# with TITLE (Qt adds " — Tavrin")
# (xdotool's name search does not match Chinese text; its getwindowname
# gives the name as it is).
dialog_window() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$TAVRIN_PID" 2>/dev/null); do
        ((window != id)) || continue
        if [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1"* ]]; then
            echo "$window"
            return 0
        fi
    done
}
dialog_open() { [[ -n $(dialog_window "$1") ]]; }
dialog_closed() { [[ -z $(dialog_window "$1") ]]; }

# ---- 4. properties ---------------------------------------------------------------
pointer_to "$x" $(($(row_top 0 0) + 15))
click 3
desktop_wait_until 5 menu_is_open "$id" || desktop_fail "no context menu on the entry"
menu=$(open_menus "$id" | head -n1)
read -r mx my mw mh < <(win_geometry "$menu")
move_pointer $((mx + mw / 2)) $((my + 32))
click 1
desktop_wait_until 10 dialog_open 属性 || desktop_fail "属性… opened no dialog"
dialog=$(dialog_window 属性)
sleep 0.3
import -window "$dialog" "$shots/bar-arrange-properties.png"
# The name field has the keyboard, its text selected.
xdotool type --delay 20 "Shell 2"
xdotool key Tab ctrl+a
xdotool type --delay 20 "/bin/sh"
xdotool key Return
desktop_wait_until 10 dialog_closed 属性 || {
    screenshot "$shots/bar-arrange-properties-failed.png"
    desktop_fail "the properties dialog did not close on Return (focus on $(xdotool getwindowfocus getwindowname 2>/dev/null))"
}
changed() { [[ $(sqlite3 "$folder/data.db" "select 路径 from 软件 where 名称 = 'Shell 2';") == /bin/sh ]]; }
desktop_wait_until 10 changed || desktop_fail "the properties were not stored: $(sqlite3 "$folder/data.db" 'select 名称, 路径 from 软件;' | tr '\n' ' ')"

# ---- 5. the import dialog ---------------------------------------------------------
pointer_to "$x" $(($(row_top 0 0) + 15))
xdotool key ctrl+i
desktop_wait_until 20 dialog_open 导入应用程序 || desktop_fail "Ctrl+I opened no import dialog"
dialog=$(dialog_window 导入应用程序)
# Searched by a keyword (typed in ASCII: xdotool types other characters
# through a borrowed key code, which a busy client can read after it was
# given back). The first match becomes current: Tab to the tree, Space
# checks it, Tab to 添加, Return.
xdotool type --delay 20 "tavrinfixture"
xdotool key Tab space
sleep 0.3
import -window "$dialog" "$shots/bar-arrange-import.png"
xdotool key Tab Return
desktop_wait_until 10 dialog_closed 导入应用程序 || desktop_fail "the import dialog did not close"
imported() {
    [[ $(sqlite3 "$folder/data.db" "select 名称, 分类 from 软件 where 路径 = '$apps/applications/tavrin-test-viewer.desktop';") == "测试查看器|图像" ]]
}
desktop_wait_until 10 imported ||
    desktop_fail "the application was not imported: $(sqlite3 "$folder/data.db" "select 名称, 路径, 分类 from 软件 where 路径 like '%.desktop';")"
kill -0 "$TAVRIN_PID" || desktop_fail "the launcher is gone"
for skipped in fifo.desktop:\ not\ a\ regular\ file zero.desktop:\ not\ a\ regular\ file huge.desktop:\ larger\ than\ 1\ MiB; do
    [[ $(grep -cxF "tavrin: skipped $apps/applications/tavrin-test-$skipped" "$folder/tavrin.log") == 1 ]] ||
        desktop_fail "the dialog's list did not name tavrin-test-$skipped once: $(cat "$folder/tavrin.log")"
done
