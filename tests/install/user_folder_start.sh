#!/usr/bin/env bash
# A start from the menu (`tavrin --user-folder`) of the installed program
# with a fresh home: $XDG_DATA_HOME/tavrin is made with a data.db whose
# categories hold the visible fixture applications and a skins link to the
# installed skins, and the window shows; a FIFO, a link to /dev/zero and a
# 100 MB file named like desktop entries are skipped, each named once in
# the program's output. A damaged data.db there stays as
# it is and the error box shows. (A plain start in an empty folder is
# app_startup's.)
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
start_accessible_desktop

prefix="$DESKTOP_DIR/prefix"
cmake --install "$TAVRIN_BINARY_DIR" --prefix "$prefix" >/dev/null

# desktop_file FOLDER NAME KEYS...: an application entry.
desktop_file() {
    local folder=$1 name=$2
    shift 2
    mkdir -p "$folder"
    printf '%s\n' "[Desktop Entry]" "Type=Application" "Exec=xterm" "$@" >"$folder/$name.desktop"
}
apps="$DESKTOP_DIR/system/applications"
desktop_file "$apps" web "Name=Web" "Name[zh_CN]=网页" "Categories=Network;WebBrowser;"
desktop_file "$apps" notes "Name=Notes" "Categories=Utility;TextEditor;"
desktop_file "$apps" calc "Name=Calculator" "Categories=GTK;Utility;Calculator;"
desktop_file "$apps" helper "Name=Helper" "NoDisplay=true" "Categories=Utility;"
desktop_file "$XDG_DATA_HOME/applications" mine "Name=Mine" "Categories=Game;"
mkfifo "$XDG_DATA_HOME/applications/fifo.desktop"
ln -s /dev/zero "$apps/zero.desktop"
desktop_file "$apps" huge "Name=Huge"
truncate -s 100M "$apps/huge.desktop"
export XDG_DATA_DIRS="$DESKTOP_DIR/system"
export LANGUAGE=zh_CN

folder="$XDG_DATA_HOME/tavrin"
[ ! -e "$folder" ] || desktop_fail "the user folder is there before the first start"

# start_from_menu: the installed program, started in the home folder.
start_from_menu() {
    (cd "$HOME" && exec "$prefix/bin/tavrin" --user-folder) >>"$DESKTOP_DIR/tavrin.log" 2>&1 &
    TAVRIN_PID=$!
    desktop_track "$TAVRIN_PID"
}

start_from_menu
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map"
screenshot "$shots/user-folder-first-start.png"

[ -f "$folder/data.db" ] || desktop_fail "no data.db in the user folder"
[ ! -e "$HOME/data.db" ] || desktop_fail "a data.db was made in the home folder"
[ "$(readlink -f "$folder/skins")" = "$(readlink -f "$prefix/share/tavrin/skins")" ] ||
    desktop_fail "skins leads to '$(readlink -f "$folder/skins")', not the installed skins"
db() { sqlite3 -separator '|' "$folder/data.db" "$1"; }
[ "$(db 'select * from 设置;')" = "Tavrin|动感兰|600|||0|0|1" ] || desktop_fail "settings row: $(db 'select * from 设置;')"
[ "$(db 'select 名称 from 分类 order by 排序;' | paste -sd ' ')" = "网络 游戏 工具" ] ||
    desktop_fail "categories: $(db 'select 名称 from 分类 order by 排序;' | paste -sd ' ')"
entries=$(db 'select 分类, 名称, 路径, 参数 from 软件 order by 分类, 排序;')
expected=$(printf '%s\n' "工具|Calculator|$apps/calc.desktop|" "工具|Notes|$apps/notes.desktop|" \
    "游戏|Mine|$XDG_DATA_HOME/applications/mine.desktop|" "网络|网页|$apps/web.desktop|" | sort)
[ "$(sort <<<"$entries")" = "$expected" ] || desktop_fail "entries: $entries"
for skipped in "$XDG_DATA_HOME/applications/fifo.desktop: not a regular file" \
    "$apps/zero.desktop: not a regular file" "$apps/huge.desktop: larger than 1 MiB"; do
    [ "$(grep -cxF "tavrin: skipped $skipped" "$DESKTOP_DIR/tavrin.log")" = 1 ] ||
        desktop_fail "not named once in the output: $skipped
$(cat "$DESKTOP_DIR/tavrin.log")"
done

# No error box came up: the window's own texts are on the bus, the error
# box's are not.
accessibility_wait_for_text "Tavrin" 20 || desktop_fail "the launcher is not on the accessibility bus"
! accessibility_dump tavrin | grep -qF "SQLite3 error" || desktop_fail "an error box came up on the first start"
stop_tavrin

# A damaged store in the user folder: the error box, and the file stays.
printf 'SQLite format 3\0 not really a store' >"$folder/data.db"
cp "$folder/data.db" "$DESKTOP_DIR/damaged.db"
start_from_menu
accessibility_wait_for_text "SQLite3 error: file is not a database." 20 ||
    { accessibility_dump >&2; desktop_fail "no error box for the damaged store"; }
screenshot "$shots/user-folder-damaged-store.png"
xdotool key --clearmodifiers Return
wait_for_window Tavrin 20 >/dev/null || desktop_fail "main window did not map after the error box"
cmp -s "$folder/data.db" "$DESKTOP_DIR/damaged.db" || desktop_fail "the damaged data.db was changed"
stop_tavrin
echo "user_folder_start: ok"
