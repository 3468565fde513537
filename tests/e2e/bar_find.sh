#!/usr/bin/env bash
# Find as you type on the demo folder, with an entry of the last category
# (closed at the start) named 网易云音乐 and replaced by a recorder:
#  1. Typing "wyy" into the window opens the find line, which a reader
#     reads (its text, the number of matches) with the recorder's entry as
#     the chosen match of the match list; Enter starts it, and the bar is
#     back with the first category open.
#  2. "w" finds several entries, the one started lately first; an entry
#     another program adds to the store meanwhile is found too; Down moves
#     the keyboard into the list and a reader gets the focus event of the
#     second match; Escape ends the find and the bar shows as before.
#  3. A store locked by another program still finds and starts (the launch
#     count is left out without an error box).
# Screenshots of the find line are kept in the test folder.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
start_accessible_desktop
atspi_bar() { timeout 20 /usr/bin/python3 "$TAVRIN_SOURCE_DIR/tests/desktop/atspi_bar.py" "$@"; }
bar_tree() { atspi_bar tree 2>/dev/null || true; }
find_view() { atspi_bar find 2>/dev/null || true; }

folder="$DESKTOP_DIR/demo"
bash "$TAVRIN_SOURCE_DIR/tools/make-demo.sh" "$folder" >/dev/null
launched="$DESKTOP_DIR/launched.txt"
recorder="$folder/record.sh"
make_recorder "$recorder" "$launched"
last=$(sqlite3 "$folder/data.db" 'select 名称 from 分类 order by 排序 desc limit 1;')
first=$(sqlite3 "$folder/data.db" 'select 名称 from 分类 order by 排序 limit 1;')
sqlite3 "$folder/data.db" "update 软件 set 名称 = '网易云音乐', 路径 = '$recorder', 参数 = 'found'
    where 编号 = (select 编号 from 软件 where 分类 = '$last' order by 排序 limit 1);"

focus_window() {
    pointer_to 5 1000
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    local focused
    focused() { grep -q '^E push-button focused ' <<<"$(bar_tree)"; }
    desktop_wait_until 10 focused || desktop_fail "the bar did not get the keyboard: $(bar_tree)"
}
first_open() { grep -qx "C expanded - $first" <<<"$(bar_tree | sed -E 's/^(C [a-z]+) focused /\1 - /')"; }

run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || { cat "$folder/tavrin.log" >&2; desktop_fail "main window did not map"; }
focus_window "$id"

# ---- 1. wyy, Enter ----------------------------------------------------------------------
xdotool type --delay 80 wyy
found_one() {
    local view
    view=$(find_view)
    grep -q '^L focused wyy|.*1' <<<"$view" && grep -q '^M [a-z-]* selected 网易云音乐|' <<<"$view" &&
        [[ $(grep -c '^M ' <<<"$view") == 1 ]]
}
desktop_wait_until 10 found_one || desktop_fail "wyy did not find the entry: $(find_view) $(accessibility_dump Tavrin | tail -30)"
screenshot "$(screenshots_dir)/find-wyy.png"
xdotool key Return
recorded() { [[ -f $launched && $(cat "$launched") == found ]]; }
desktop_wait_until 10 recorded || desktop_fail "Enter did not start the match: $(cat "$launched" 2>/dev/null)"
find_gone() { [[ -z $(find_view) ]]; }
desktop_wait_until 10 find_gone || desktop_fail "the find stayed after the start: $(find_view)"
desktop_wait_until 10 first_open || desktop_fail "the bar is not back as it was: $(bar_tree | grep '^C')"
grep -q "launch_counts" <<<"$(sqlite3 "$folder/data.db" .tables)" || desktop_fail "the start was not counted"

# ---- 2. w, Down, Escape -----------------------------------------------------------------
events="$DESKTOP_DIR/events.txt"
: >"$events"
atspi_bar listen "$events" &
listener=$!
desktop_track "$listener"
listening() { grep -q '^ready' "$events"; }
desktop_wait_until 10 listening || desktop_fail "the event listener did not start"
focus_window "$id"
xdotool type w
several() { (($(find_view | grep -c '^M ') >= 3)); }
desktop_wait_until 10 several || desktop_fail "w found fewer than three entries: $(find_view)"
# Another program adds an entry while the find is open: it is found too.
sqlite3 "$folder/data.db" "insert into 软件(名称, 路径, 参数, 分类, 排序)
    values('维基百科', 'https://zh.wikipedia.org/', '', '网址', 9);"
refreshed() { grep -q '^M [a-z-]* [a-z-]* 维基百科|' <<<"$(find_view)"; }
desktop_wait_until 10 refreshed || desktop_fail "the matches did not follow the changed store: $(find_view)"
[[ $(find_view | grep '^L ') == "L focused w|"* ]] || desktop_fail "the find line changed with the store: $(find_view)"
first_match=$(find_view | grep -m1 '^M ' | sed -E 's/^M [a-z-]+ [a-z-]+ //; s/\|.*//')
[[ $first_match == 网易云音乐 ]] || desktop_fail "the entry started lately is not first among the w matches: $(find_view)"
second=$(find_view | grep '^M ' | sed -n 2p | sed -E 's/^M [a-z-]+ [a-z-]+ //; s/\|.*//')
xdotool key Down
focus_on_second() { grep -qE "^(focus:|object:state-changed:focused 1) .*list item $second\$" "$events"; }
desktop_wait_until 10 focus_on_second || desktop_fail "no focus event for the second match '$second': $(cat "$events")"
xdotool key Escape
desktop_wait_until 10 find_gone || desktop_fail "Escape did not end the find: $(find_view)"
desktop_wait_until 10 first_open || desktop_fail "the bar is not back after Escape: $(bar_tree | grep '^C')"
kill "$listener" 2>/dev/null || true
[[ $(wait_for_window Tavrin 1) == "$id" ]] || desktop_fail "the window is gone"
stop_tavrin

# ---- 3. a locked store ------------------------------------------------------------------
rm -f "$launched"
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map again"
lock_store "$folder/data.db"
focus_window "$id"
xdotool type --delay 80 wyy
desktop_wait_until 10 found_one || desktop_fail "wyy found nothing with the store locked: $(find_view)"
xdotool key Return
desktop_wait_until 10 recorded || desktop_fail "Enter started nothing with the store locked"
holds_for 1500 box_is_gone || desktop_fail "an error box came up for the count a locked store refused"
kill "$LOCKER_PID" 2>/dev/null || true
stop_tavrin
echo "bar_find: ok"
