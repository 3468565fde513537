#!/usr/bin/env bash
# The bar from the keyboard and through the accessibility bus, on the demo
# folder with one entry replaced by a recorder:
#  1. A screen reader finds the window by its title, the bar as a list of
#     every category of the store with its state (the first expanded) and
#     every entry as a push button named by its caption, its target and
#     parameters as description; the minimise and close buttons have names.
#  2. With the keyboard on the window, the first entry is focused; Down
#     Down Enter starts the recorder with its parameters; each move sends
#     the focus event a reader follows.
#  3. Right opens the second category (expanded, with its selection event)
#     and focuses its first entry.
#  4. Escape sends a window docked at the top to its hidden place.
#  5. The focus frame in the default look and in all seven skins, saved as
#     pictures (looked at by hand).
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
start_accessible_desktop
atspi_bar() { timeout 20 /usr/bin/python3 "$TAVRIN_SOURCE_DIR/tests/desktop/atspi_bar.py" "$@"; }
# The tree read whole before anything greps it.
bar_tree() { atspi_bar tree 2>/dev/null || true; }

folder="$DESKTOP_DIR/demo"
bash "$TAVRIN_SOURCE_DIR/tools/make-demo.sh" "$folder" >/dev/null
launched="$DESKTOP_DIR/launched.txt"
recorder="$folder/record.sh"
make_recorder "$recorder" "$launched"
first=$(sqlite3 "$folder/data.db" 'select 名称 from 分类 order by 排序 limit 1;')
second=$(sqlite3 "$folder/data.db" 'select 名称 from 分类 order by 排序 limit 1 offset 1;')
# The third entry of the first category becomes the recorder.
sqlite3 "$folder/data.db" "update 软件 set 名称 = '记录器', 路径 = '$recorder', 参数 = '\"two words\" second'
    where 编号 = (select 编号 from 软件 where 分类 = '$first' order by 排序 limit 1 offset 2);"

run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || { cat "$folder/tavrin.log" >&2; desktop_fail "main window did not map"; }

# ---- 1. what a reader sees ------------------------------------------------------------
expected_tree() {
    local category state name target
    state=expanded
    while read -r category; do
        echo "C $state $category"
        state=collapsed
        while IFS=$'\t' read -r name target; do
            echo "E push-button $(echo "$name" | sed 's/^ *//; s/ *$//')|$target"
        done < <(sqlite3 -separator $'\t' "$folder/data.db" \
            "select 名称, 路径 || case when coalesce(参数, '') = '' then '' else ' ' || 参数 end
             from 软件 where 分类 = '$category' order by 排序;")
    done < <(sqlite3 "$folder/data.db" 'select 名称 from 分类 order by 排序;')
}
# Focus marks left out.
seen_tree() { bar_tree | sed -E 's/^(C [a-z]+) (focused|-) /\1 /; s/^(E [a-z-]+) (focused|-) /\1 /'; }
tree_is_complete() { [[ $(seen_tree) == "$(expected_tree)" ]]; }
desktop_wait_until 20 tree_is_complete ||
    desktop_fail "the bar a reader sees differs from the store:$(diff <(expected_tree) <(seen_tree) | head -20)"
dump=$(accessibility_dump Tavrin)
grep -qE '^[0-9]+ push button 隐藏$' <<<"$dump" || desktop_fail "the minimise button has no name"
grep -qE '^[0-9]+ push button 关闭$' <<<"$dump" || desktop_fail "the close button has no name"
title=$(sqlite3 "$folder/data.db" 'select 标题 from 设置;')
grep -qE "^1 [a-z ]+ $title\$" <<<"$dump" || desktop_fail "the window is not named by its title '$title'"

# ---- 2. keys and focus events ---------------------------------------------------------
events="$DESKTOP_DIR/events.txt"
: >"$events"
atspi_bar listen "$events" &
listener=$!
desktop_track "$listener"
listening() { grep -q '^ready' "$events"; }
desktop_wait_until 10 listening || desktop_fail "the event listener did not start"
pointer_to 5 1000 # the pointer away from the window
xdotool windowfocus --sync "$id" 2>/dev/null || true
first_focused() { grep -q '^E push-button focused ' <<<"$(bar_tree)"; }
desktop_wait_until 10 first_focused || desktop_fail "no entry has the focus: $(bar_tree)"
grep '^E push-button focused ' <<<"$(bar_tree)" | head -1 |
    grep -qF "$(sqlite3 "$folder/data.db" "select trim(名称) from 软件 where 分类 = '$first' order by 排序 limit 1;")" ||
    desktop_fail "the first focus is not the open category's first entry"
xdotool key Down Down Return
recorded() { [[ -f $launched && $(cat "$launched") == $'two words\nsecond' ]]; }
desktop_wait_until 10 recorded || desktop_fail "Down Down Enter did not start the recorder: $(cat "$launched" 2>/dev/null)"
focus_event_for() { grep -qE "^(focus:|object:state-changed:focused 1) .*push button +$1\$" "$events"; }
second_entry=$(sqlite3 "$folder/data.db" "select trim(名称) from 软件 where 分类 = '$first' order by 排序 limit 1 offset 1;")
desktop_wait_until 10 focus_event_for "$second_entry" || desktop_fail "no focus event for '$second_entry': $(cat "$events")"
desktop_wait_until 10 focus_event_for 记录器 || desktop_fail "no focus event for 记录器: $(cat "$events")"

# ---- 3. Right opens the next category -------------------------------------------------
xdotool key Right
second_open() { grep -qx "C expanded - $second" <<<"$(bar_tree)"; }
desktop_wait_until 10 second_open || desktop_fail "Right did not open '$second': $(bar_tree | grep '^C')"
grep -qx "C collapsed - $first" <<<"$(bar_tree)" || desktop_fail "'$first' is still open"
selected_event() { grep -qE "^object:state-changed:selected 1 list item $second\$" "$events"; }
desktop_wait_until 10 selected_event || desktop_fail "no selection event for '$second': $(cat "$events")"
second_first=$(sqlite3 "$folder/data.db" "select trim(名称) from 软件 where 分类 = '$second' order by 排序 limit 1;")
desktop_wait_until 10 focus_event_for "$second_first" || desktop_fail "no focus on '$second_first' after Right"
kill "$listener" 2>/dev/null || true

# ---- 4. Escape hides a window docked at the top --------------------------------------
read -r X Y W H < <(win_geometry "$id")
xdotool windowmove --sync "$id" "$X" 0 2>/dev/null || true
at_top() { read -r _ y _ _ < <(win_geometry "$id"); ((y == 0)); }
desktop_wait_until 5 at_top || desktop_fail "the window did not move to the top"
pointer_to 5 1000
xdotool windowfocus --sync "$id" 2>/dev/null || true
xdotool key Escape
hidden_at_top() { read -r _ y _ h < <(win_geometry "$id"); ((y == 3 - h)); }
desktop_wait_until 5 hidden_at_top || desktop_fail "Escape did not hide the docked window: $(win_geometry "$id")"
stop_tavrin

# ---- 5. the focus frame in every look ----------------------------------------------------
focus_frame_shot() { # NAME SKIN
    sqlite3 "$folder/data.db" "update 设置 set 皮肤 = '$2', n1 = '200', n2 = '800';"
    run_tavrin "$folder"
    id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map with skin '$2'"
    pointer_to 5 1000
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    desktop_wait_until 10 first_focused || desktop_fail "no focus with skin '$2'"
    xdotool key Down
    second_focused() { grep '^E push-button focused ' <<<"$(bar_tree)" | grep -qF "$second_entry"; }
    desktop_wait_until 10 second_focused || desktop_fail "Down did not move the focus with skin '$2'"
    sleep 0.3 # the repaint after the key
    import -window "$id" "$shots/bar-focus-$1.png"
    stop_tavrin
}
focus_frame_shot default ''
i=0
while read -r skin; do
    i=$((i + 1))
    focus_frame_shot "skin$i" "$skin"
done < <(ls "$folder/skins")
((i == 7)) || desktop_fail "expected seven skins, found $i"
