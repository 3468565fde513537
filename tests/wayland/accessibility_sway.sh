#!/usr/bin/env bash
# The launcher native on sway, read through the accessibility bus and used
# from the keyboard, as on X11 (there: tests/e2e/bar_keyboard.sh). A
# session bus and an accessibility bus of sway's user, as its session would
# have; the demo folder with one entry replaced by a recorder.
#  1. A screen reader finds the window and the bar: every category of the
#     store, the first expanded, and every entry as a push button named by
#     its caption.
#  2. A click on the window's title gives it the keyboard (the layer
#     surface takes it on demand): an entry of the bar has the focus, and
#     Down Down Enter starts the recorder with its parameters; each move
#     sends the focus event a reader follows.
#  3. Typing finds, natively too: "jlq" (the initials of 记录器 in
#     pinyin) opens the find line, which a reader reads with the recorder
#     as the chosen match; Enter starts it and the bar is back.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/wayland/sway_launcher.sh"
DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=sway desktop_start

start_user_bus
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || desktop_fail "at-spi-bus-launcher is not installed"
on_bus "$launcher" --launch-immediately >/dev/null 2>&1 &
desktop_track $!
a11y_bus_up() { on_bus dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress; }
desktop_wait_until 10 a11y_bus_up >/dev/null || desktop_fail "the accessibility bus did not start"
atspi_bar() { on_bus timeout 20 /usr/bin/python3 "$TAVRIN_SOURCE_DIR/tests/desktop/atspi_bar.py" "$@"; }
# The tree read whole before anything greps it.
bar_tree() { atspi_bar tree 2>/dev/null || true; }

folder="$DESKTOP_DIR/demo"
bash "$TAVRIN_SOURCE_DIR/tools/make-demo.sh" "$folder" >/dev/null
launched="$folder/launched.txt"
recorder="$folder/record.sh"
make_recorder "$recorder" "$launched"
first=$(sqlite3 "$folder/data.db" 'select 名称 from 分类 order by 排序 limit 1;')
sqlite3 "$folder/data.db" "update 软件 set 名称 = '记录器', 路径 = '$recorder', 参数 = '\"two words\" second'
    where 编号 = (select 编号 from 软件 where 分类 = '$first' order by 排序 limit 1 offset 2);"

# The demo's window stands at the default place: top 20, 20 pixels short of
# the right edge.
LEFT=$((1280 - LAUNCHER_W - 20))
xdotool mousemove 300 700
LAUNCHER_ENV="DBUS_SESSION_BUS_ADDRESS=$BUS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1" start_launcher "$folder"
desktop_wait_until 20 covered $((LEFT + 80)) 300 || desktop_fail "the launcher is not drawn (it said: $(cat "$LOG"))"

# ---- 1. what a reader sees ----
expected_tree() {
    local category state=expanded name
    while read -r category; do
        echo "C $state $category"
        state=collapsed
        while read -r name; do echo "E push-button $name"; done < <(sqlite3 "$folder/data.db" \
            "select trim(名称) from 软件 where 分类 = '$category' order by 排序;")
    done < <(sqlite3 "$folder/data.db" 'select 名称 from 分类 order by 排序;')
}
# Focus marks and the entries' descriptions left out.
seen_tree() { bar_tree | sed -E 's/^(C [a-z]+) (focused|-) /\1 /; s/^(E [a-z-]+) (focused|-) /\1 /; s/\|.*$//'; }
tree_is_complete() { [[ $(seen_tree) == "$(expected_tree)" ]]; }
desktop_wait_until 20 tree_is_complete ||
    desktop_fail "the bar a reader sees differs from the store:$(diff <(expected_tree) <(seen_tree) | head -20)"

# ---- 2. the keyboard, and the focus events a reader follows ----
events="$folder/events.txt"
: >"$events"
chown "$SWAY_USER" "$events"
atspi_bar listen "$events" &
desktop_track $!
desktop_wait_until 10 grep -q '^ready' "$events" || desktop_fail "the event listener did not start"
xdotool mousemove $((LEFT + 40)) $((20 + 10)) click 1
xdotool mousemove 300 700
focused() { grep -q '^E push-button focused ' <<<"$(bar_tree)"; }
desktop_wait_until 10 focused || desktop_fail "a click on the title gave no entry the focus: $(bar_tree)"
top_entry=$(grep '^E push-button focused ' <<<"$(bar_tree)" | head -1 | sed -E 's/^E push-button focused //; s/\|.*$//')
[[ $top_entry == "$(sqlite3 "$folder/data.db" "select trim(名称) from 软件 where 分类 = '$first' order by 排序 limit 1;")" ]] ||
    desktop_fail "the focus is on '$top_entry', not on the open category's first entry"
xdotool key Down Down Return
recorded() { [[ -f $launched && $(cat "$launched") == $'two words\nsecond' ]]; }
desktop_wait_until 10 recorded || desktop_fail "Down Down Enter did not start the recorder: $(cat "$launched" 2>/dev/null)"
focus_event_for() { grep -qE "^(focus:|object:state-changed:focused 1) .*push button +$1\$" "$events"; }
desktop_wait_until 10 focus_event_for 记录器 || desktop_fail "no focus event for 记录器: $(cat "$events")"

# ---- 3. find as you type ----
rm -f "$launched"
find_view() { atspi_bar find 2>/dev/null || true; }
xdotool type --delay 80 jlq
found() {
    local view
    view=$(find_view)
    grep -q '^L focused jlq|' <<<"$view" && grep -q '^M [a-z-]* selected 记录器|' <<<"$view"
}
desktop_wait_until 10 found || desktop_fail "jlq did not find 记录器: $(find_view)"
import -window root "$(screenshots_dir)/find-sway.png" 2>/dev/null || true
xdotool key Return
desktop_wait_until 10 recorded || desktop_fail "Enter in the find started nothing: $(cat "$launched" 2>/dev/null)"
find_gone() { [[ -z $(find_view) ]]; }
desktop_wait_until 10 find_gone || desktop_fail "the find stayed after the start: $(find_view)"
desktop_wait_until 10 tree_is_complete || desktop_fail "the bar is not back after the find"
launcher_ended && desktop_fail "the launcher ended"
echo "accessibility_sway: ok"
