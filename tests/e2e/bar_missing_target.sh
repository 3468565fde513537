#!/usr/bin/env bash
# Entries whose target is missing, on the demo folder with two more entries
# in its first category: a program that is not installed and a document in
# a folder that is gone.
#  1. A screen reader hears "目标不存在：<target>" as their description, the
#     other entries' targets as before; the bar draws the missing picture
#     (its red-orange badge) in their picture places.
#  2. The document comes back while the window hides at the top edge: out
#     of its hidden place, the entry's description is its target again and
#     its picture no longer the missing one; the program is still missing.
#  3. With the English catalogue: "Target not found: <target>".
#  4. The bar in the default look and in all seven skins, saved as pictures
#     (looked at by hand).
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
start_accessible_desktop
atspi_bar() { timeout 20 /usr/bin/python3 "$TAVRIN_SOURCE_DIR/tests/desktop/atspi_bar.py" "$@"; }
# The tree read whole before anything greps it; the bar named $BAR_NAME.
BAR_NAME=启动栏
bar_tree() { atspi_bar tree "$BAR_NAME" 2>/dev/null || true; }

folder="$DESKTOP_DIR/demo"
bash "$TAVRIN_SOURCE_DIR/tools/make-demo.sh" "$folder" >/dev/null
program=/nonexistent/prog
document="$folder/moved/notes.txt"
first=$(sqlite3 "$folder/data.db" 'select 名称 from 分类 order by 排序 limit 1;')
sqlite3 "$folder/data.db" "
    update 设置 set n1 = '200', n2 = '800';
    insert into 软件(名称, 路径, 参数, 分类, 排序) values
      ('丢失的程序', '$program', '', '$first', 4),
      ('移走的文档', '$document', '', '$first', 5);"
# Rows 3 and 4 of the open first category.
PROGRAM_ROW=3
DOCUMENT_ROW=4
HEADERS=$(sqlite3 "$folder/data.db" 'select count(*) from 分类;')

# entry_description NAME: the description a reader hears for entry NAME.
entry_description() {
    bar_tree | sed -n "s/^E push-button [a-z-]* $1|//p"
}
# description_is NAME TEXT
description_is() { [[ $(entry_description "$1") == "$2" ]]; }
expect_description() { # NAME TEXT WHAT
    desktop_wait_until 20 description_is "$1" "$2" ||
        desktop_fail "$3: '$1' is described as '$(entry_description "$1")', expected '$2'"
}

# badge_pixels SHOT X Y: how many pixels of the 24 x 24 square at X, Y of
# SHOT have the red-orange of the missing picture's badge.
badge_pixels() {
    convert "$1" -crop "24x24+$2+$3" +repage -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 && $2 >= 200 && $3 >= 50 && $3 <= 150 && $4 <= 90 { n++ } END { print n + 0 }'
}
# shot_shows_badge ID SHOT ROW: a fresh picture of the window ID, saved as
# SHOT, shows the badge in the picture place of entry ROW of the first
# category.
shot_shows_badge() {
    local x y h
    read -r x y _ h < <(win_geometry "$1")
    import -window "$1" "$2" 2>/dev/null || return 1
    bar_layout 0 0 "$h" "$HEADERS"
    (($(badge_pixels "$2" $((ROW_LEFT + 4)) $(($(row_top 0 "$3") + 3))) >= 10))
}
shot_lacks_badge() { ! shot_shows_badge "$@"; }

# ---- 1. described and drawn ----------------------------------------------------------
move_pointer 300 700 # away from the window: no entry under it
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || { cat "$folder/tavrin.log" >&2; desktop_fail "main window did not map"; }
expect_description 丢失的程序 "目标不存在：$program" "at the start"
expect_description 移走的文档 "目标不存在：$document" "at the start"
expect_description 终端 /usr/bin/xterm "an entry whose program is there"
expect_description 时钟 "/usr/bin/xclock -digital -update 1" "an entry with parameters"
desktop_wait_until 10 shot_shows_badge "$id" "$shots/bar-missing-program.png" "$PROGRAM_ROW" ||
    desktop_fail "no missing picture for the program"
shot_shows_badge "$id" "$shots/bar-missing-document.png" "$DOCUMENT_ROW" ||
    desktop_fail "no missing picture for the document"
shot_lacks_badge "$id" "$shots/bar-missing-present.png" 0 || desktop_fail "the missing picture on an entry that is there"

# ---- 2. back while hidden, seen when the window comes out ------------------------------
read -r X _ _ H < <(win_geometry "$id")
xdotool windowmove --sync "$id" "$X" 0 2>/dev/null || true
at_top() { read -r _ y _ _ < <(shown_geometry "$id"); ((y == 0)); }
desktop_wait_until 5 at_top || desktop_fail "the window did not move to the top"
move_pointer 300 700
hidden_at_top() { read -r _ y _ _ < <(shown_geometry "$id"); ((y == 3 - H)); }
desktop_wait_until 5 hidden_at_top || desktop_fail "the window did not hide: $(shown_geometry "$id")"
mkdir -p "$(dirname "$document")"
echo notes >"$document"
# Nothing looks while the window is away.
expect_description 移走的文档 "目标不存在：$document" "hidden, the document back"
move_pointer $((X + 50)) 1
desktop_wait_until 5 at_top || desktop_fail "the pointer on the strip did not bring the window out"
expect_description 移走的文档 "$document" "out of hiding"
expect_description 丢失的程序 "目标不存在：$program" "out of hiding"
desktop_wait_until 10 shot_lacks_badge "$id" "$shots/bar-missing-back.png" "$DOCUMENT_ROW" ||
    desktop_fail "the document that came back still shows the missing picture"
shot_shows_badge "$id" "$shots/bar-missing-back.png" "$PROGRAM_ROW" || desktop_fail "the program lost its missing picture"
stop_tavrin

# ---- 3. in English ---------------------------------------------------------------------
printf '[Tavrin]\nlanguage=en\n' >"$folder/tavrin.ini"
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map with the English catalogue"
BAR_NAME="Launcher bar"
expect_description 丢失的程序 "Target not found: $program" "in English"
expect_description 移走的文档 "$document" "in English, the document there"
BAR_NAME=启动栏
stop_tavrin
rm "$folder/tavrin.ini" "$document"

# ---- 4. every look ---------------------------------------------------------------------
missing_shot() { # NAME SKIN
    sqlite3 "$folder/data.db" "update 设置 set 皮肤 = '$2', n1 = '200', n2 = '800';"
    run_tavrin "$folder"
    id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map with skin '$2'"
    move_pointer 300 700
    desktop_wait_until 10 shot_shows_badge "$id" "$shots/bar-missing-$1.png" "$DOCUMENT_ROW" ||
        desktop_fail "no missing picture with skin '$2'"
    stop_tavrin
}
missing_shot default ''
i=0
while read -r skin; do
    i=$((i + 1))
    missing_shot "skin$i" "$skin"
done < <(ls "$folder/skins")
((i == 7)) || desktop_fail "expected seven skins, found $i"
