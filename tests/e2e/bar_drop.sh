#!/usr/bin/env bash
# Dropping onto the bar from another program, across processes on the test
# desktop: drag_source (a Qt window that starts a real XDND drag) is
# pressed, and the pointer walks in small steps to the launcher.
#  1. A .desktop file, a folder and https://example.org as text/uri-list,
#     held over the closed second category's header until it opens, then
#     dropped between its first and second entry: three rows in data.db, in
#     that order, at that place, named in the user's language, the folder's
#     name and the host; the bar shows them with pictures; after a restart
#     they are there again.
#  2. The same while another program holds data.db locked past the time a
#     write waits for it: the error box with SQLite's message, and data.db
#     unchanged.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
desktop_start
shots=$(screenshots_dir)

folder="$DESKTOP_DIR/demo"
bash "$TAVRIN_SOURCE_DIR/tools/make-demo.sh" "$folder" >/dev/null
height=$(sqlite3 "$folder/data.db" 'select 高度 from 设置;')

# What is dragged: a desktop entry with a Chinese Name, a folder whose name
# has a space, and a web address.
things="$DESKTOP_DIR/things"
mkdir -p "$things/My Photos"
cat >"$things/viewer.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Picture Viewer
Name[zh_CN]=图片查看器
Exec=true
Icon=folder
ENTRY
printf 'file://%s/viewer.desktop\r\nfile://%s/My%%20Photos\r\nhttps://example.org\r\n' "$things" "$things" \
    >"$DESKTOP_DIR/links.uri"

export LANGUAGE=zh_CN:en
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || { cat "$folder/tavrin.log" >&2; desktop_fail "main window did not map"; }
read -r X Y W H < <(win_geometry "$id")
bar_layout "$X" "$Y" "$H" 4

# drag_with_source STEPS...: a drag of the links from drag_source
# through the given points "x y [rest]" (see drag_walk), released at the
# last one; DRAG_RESULT is what drag_source printed.
drag_with_source() {
    drag_begin text/uri-list "$DESKTOP_DIR/links.uri"
    drag_walk "$@"
    drag_release
}

documents() {
    sqlite3 -separator '|' "$folder/data.db" "select 名称, 路径, 参数, 排序 from 软件 where 分类 = '文档' order by 排序;"
}
expected="系统版本|/etc/os-release||1
图片查看器|$things/viewer.desktop||2
My Photos|$things/My Photos||3
example.org|https://example.org||4
主机名|/etc/hostname||5
共享文档|/usr/share/doc||6"

# ---- 1. drop between the first and the second entry of 文档 -----------------
# 常用程序 is open; 文档's header waits at the bottom of the bar until the
# drag rests on it; then its entries follow it at the top.
closed_header_y=$(($(header_top 1 0) + 11))
between_rows_y=$(row_top 1 1)
drag_with_source "$((ROW_LEFT + 60)) $closed_header_y 12" "$((ROW_LEFT + 60)) $between_rows_y"
[[ $DRAG_RESULT == dropped ]] || desktop_fail "the bar refused the drop ($DRAG_RESULT)"
documents_as_expected() { [[ $(documents) == "$expected" ]]; }
if ! desktop_wait_until 10 documents_as_expected; then
    import -window root "$shots/bar-drop-failed.png"
    desktop_fail "文档 after the drop:
$(documents)
expected:
$expected"
fi

# The new rows show pictures: the spread of greys in each picture square.
sleep 0.3
screenshot "$DESKTOP_DIR/dropped.png"
convert "$DESKTOP_DIR/dropped.png" -crop "${W}x${H}+${X}+${Y}" +repage "$shots/bar-drop.png"
picture_spread() { # ROW
    convert "$DESKTOP_DIR/dropped.png" -crop "24x24+$((ROW_LEFT + 4))+$(($(row_top 1 "$1") + 3))" +repage \
        -colorspace Gray -format '%[fx:int(1000*standard_deviation+0.5)]' info:
}
for row in 1 2 3; do
    s=$(picture_spread "$row")
    ((s > 40)) || desktop_fail "row $row of 文档 shows no picture (spread $s)"
done

# ---- after a restart ---------------------------------------------------------
stop_tavrin
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "the launcher did not come back"
pointer_to $((ROW_LEFT + 60)) "$closed_header_y"
click 1
pointer_to 900 500
# The rows of 文档 look as they did right after the drop (a few pixels may
# differ where the pointer left its hover frame).
crop_rows() { # PNG OUT
    convert "$1" -crop "150x120+$ROW_LEFT+$(row_top 1 0)" +repage "$2"
}
crop_rows "$DESKTOP_DIR/dropped.png" "$shots/bar-drop-rows.png"
rows_shown() {
    screenshot "$DESKTOP_DIR/restarted.png"
    crop_rows "$DESKTOP_DIR/restarted.png" "$shots/bar-drop-rows-restarted.png"
    local difference
    difference=$(compare -metric AE -fuzz 10% "$shots/bar-drop-rows.png" "$shots/bar-drop-rows-restarted.png" null: 2>&1 || true)
    ((${difference%% *} < 100))
}
desktop_wait_until 10 rows_shown || desktop_fail "after a restart 文档 does not show the dropped entries as before"
[[ $(documents) == "$expected" ]] || desktop_fail "the restart changed 文档"

# ---- 2. a drop while data.db is locked ------------------------------------------
lock_store "$folder/data.db"
drag_with_source "$((ROW_LEFT + 60)) $between_rows_y"
# The lock is held until the box is there, so past the write's wait.
desktop_wait_until 30 box_is_open || desktop_fail "no error box after a drop onto a locked store"
box=$(box_window)
import -window "$box" "$shots/bar-drop-locked.png"
xdotool key --clearmodifiers Return
desktop_wait_until 10 box_is_gone || desktop_fail "the error box did not close on Return"
kill "$LOCKER_PID"
desktop_reap "$LOCKER_PID"
[[ $(documents) == "$expected" ]] || desktop_fail "a failed drop changed 文档:
$(documents)"
kill -0 "$TAVRIN_PID" || desktop_fail "the launcher is gone"
