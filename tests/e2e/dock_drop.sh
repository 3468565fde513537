#!/usr/bin/env bash
# Dropping onto a launcher hidden at a screen edge, with a real drag from
# another program: $DRAG_SOURCE is drag_source (Qt's XDND source) or
# gtk_drag_source.py (GTK's, as the file managers drag, with a picture
# under the pointer that hides the window from a look at the pointer).
# The dragging program holds the pointer, so the launcher gets no pointer
# enter; the drag's own messages must bring it out. At the top edge and at
# the right edge (under IceWM the stand-in shows the hidden window and
# takes the drag first):
#  1. A drag that reaches the strip brings the window out, and it stays
#     out while the drag rests over it. Moved on to the open category, the
#     drag shows the drop mark between the first and the second entry, and
#     the drop lands there: a row in data.db at that place. The window
#     stays out while the pointer is over it, and hides once it leaves.
#  2. A drag that brings the window out and then leaves it without a drop:
#     the window hides while the drag goes on elsewhere, and data.db is
#     unchanged.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
desktop_start
shots=$(screenshots_dir)

W=$LAUNCHER_W
H=600
SCREEN_W=$DESKTOP_SCREEN_WIDTH
AWAY="300 700"

# What is dragged: one file.
things="$DESKTOP_DIR/things"
mkdir -p "$things"
echo notes >"$things/notes.txt"
printf 'file://%s/notes.txt\r\n' "$things" >"$DESKTOP_DIR/links.uri"

# The demo store (4 categories, 常用程序 open with 终端, 时钟, 计算器),
# parked at TOP, LEFT.
make_demo_store() { # FOLDER TOP LEFT
    bash "$TAVRIN_SOURCE_DIR/tools/make-demo.sh" "$1" >/dev/null
    sqlite3 "$1/data.db" "update 设置 set 高度 = '$H', n1 = '$2', n2 = '$3';"
}

common_programs() { # FOLDER
    sqlite3 -separator '|' "$1/data.db" "select 名称, 路径, 排序 from 软件 where 分类 = '常用程序' order by 排序;"
}
before="终端|/usr/bin/xterm|1
时钟|/usr/bin/xclock|2
计算器|/usr/bin/xcalc|3"
after="终端|/usr/bin/xterm|1
notes.txt|$things/notes.txt|2
时钟|/usr/bin/xclock|3
计算器|/usr/bin/xcalc|4"

# mark_band WITHOUT WITH: the rows (screen y, "first last") of the bar
# where WITH differs from WITHOUT in a band of columns at the left of the
# entry rows, away from the pointer: where the drop mark shows.
mark_band() {
    local band="20x$((BH - 10))+$((ROW_LEFT + 2))+$((BY + 5))" box
    box=$(convert \( "$1" -crop "$band" +repage \) \( "$2" -crop "$band" +repage \) \
        -compose difference -composite -colorspace Gray -threshold 8% -format '%@' info:)
    # WxH+X+Y of what differs; 0x0 when nothing does.
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    ((BASH_REMATCH[1] > 0 && BASH_REMATCH[2] > 0)) || return 1
    echo "$((BY + 5 + BASH_REMATCH[4])) $((BY + 5 + BASH_REMATCH[4] + BASH_REMATCH[2] - 1))"
}

# drops_at_edge NAME STRIP_X STRIP_Y SHOWN HIDDEN: the two cases above for a
# launcher of folder $folder, hidden at HIDDEN, with the pointer on its
# strip at STRIP_X, STRIP_Y.
drops_at_edge() {
    local name=$1 strip="$2 $3" shown=$4 hidden=$5 x y mark first last gap
    read -r x y _ <<<"$shown"
    bar_layout "$x" "$y" "$H" 4
    local title="$((x + 80)) $((y + 10))"
    gap=$(row_top 0 1)
    local on_gap="$((ROW_LEFT + 120)) $gap"

    # ---- 1. out under the drag, the drop at the mark ----
    expect_geometry "$id" "$hidden" "$name: hidden before the drag"
    drag_begin text/uri-list "$DESKTOP_DIR/links.uri"
    drag_walk "$strip 3"
    expect_geometry "$id" "$shown" "$name: a drag on the strip brings the window out"
    holds_for 1500 geometry_is "$id" "$shown" ||
        desktop_fail "$name: the window went to $(shown_geometry "$id") while the drag rested on it"
    drag_walk "$title 2"
    screenshot "$DESKTOP_DIR/$name-no-mark.png"
    drag_walk "$on_gap 3"
    screenshot "$DESKTOP_DIR/$name-mark.png"
    cp "$DESKTOP_DIR/$name-mark.png" "$shots/dock-drop-$name-mark.png"
    geometry_is "$id" "$shown" || desktop_fail "$name: the window left under the drag: $(shown_geometry "$id")"
    mark=$(mark_band "$DESKTOP_DIR/$name-no-mark.png" "$DESKTOP_DIR/$name-mark.png") ||
        desktop_fail "$name: no drop mark on the bar under the drag"
    read -r first last <<<"$mark"
    ((first >= gap - 3 && last <= gap + 2)) ||
        desktop_fail "$name: the drop mark shows at rows $first..$last, not between the first two entries (at $gap)"
    drag_release
    [[ $DRAG_RESULT == dropped ]] || desktop_fail "$name: the launcher refused the drop ($DRAG_RESULT)"
    common_programs_are() { [[ $(common_programs "$folder") == "$1" ]]; }
    if ! desktop_wait_until 10 common_programs_are "$after"; then
        screenshot "$shots/dock-drop-$name-failed.png"
        desktop_fail "$name: 常用程序 after the drop:
$(common_programs "$folder")
expected:
$after
the entries: $(sqlite3 "$folder/data.db" 'select * from 软件;')"
    fi
    expect_geometry_holds "$id" "$shown" "$name: the pointer over the window after the drop"
    move_pointer $AWAY
    expect_geometry "$id" "$hidden" "$name: the pointer away after the drop"

    # ---- 2. out under the drag, and left without a drop ----
    sqlite3 "$folder/data.db" "delete from 软件 where 名称 = 'notes.txt';
        update 软件 set 排序 = 排序 - 1 where 分类 = '常用程序' and 排序 > 2;"
    desktop_wait_until 10 common_programs_are "$before" || desktop_fail "$name: the store was not put back"
    drag_begin text/uri-list "$DESKTOP_DIR/links.uri"
    drag_walk "$strip 3"
    expect_geometry "$id" "$shown" "$name: a second drag brings the window out"
    drag_walk "$on_gap 3" "$AWAY"
    expect_geometry "$id" "$hidden" "$name: the drag left the window without a drop"
    drag_walk "$((${AWAY% *} + 40)) ${AWAY#* } 5"
    geometry_is "$id" "$hidden" || desktop_fail "$name: out again while the drag is elsewhere"
    drag_release
    [[ $DRAG_RESULT == refused ]] || desktop_fail "$name: a drop away from the launcher was taken ($DRAG_RESULT)"
    [[ $(common_programs "$folder") == "$before" ]] || desktop_fail "$name: a drag that left changed 常用程序:
$(common_programs "$folder")"
    expect_geometry_holds "$id" "$hidden" "$name: after the drag ended elsewhere"
}

# ---- at the top edge, left 800 ----
folder="$DESKTOP_DIR/top"
make_demo_store "$folder" 0 800
move_pointer $AWAY
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map at the top"
drops_at_edge top 850 1 "800 0 $W $H" "800 $((3 - H)) $W $H"
stop_tavrin

# ---- at the right edge, top 300 ----
folder="$DESKTOP_DIR/right"
make_demo_store "$folder" 300 $((SCREEN_W - W))
move_pointer $AWAY
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map at the right"
drops_at_edge right $((SCREEN_W - 2)) 400 "$((SCREEN_W - W)) 300 $W $H" "$((SCREEN_W - 4)) 300 $W $H"
stop_tavrin

echo "dock_drop: ok"
