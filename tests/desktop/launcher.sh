# Shared parts of the launcher's end-to-end scripts on the test desktop.
# Sourced after tests/desktop/desktop.sh:
#
#   source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
#   source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
#   desktop_start
#   shots=$(screenshots_dir)             # tests/desktop/desktop.sh
#   make_store "$folder" 673 300 800      # data.db parking the window
#   run_tavrin "$folder"
#   id=$(wait_for_window Tavrin 20)
#   expect_geometry "$id" "800 300 174 673" "start"
#
# A script that reads the window's texts through the accessibility bus
# calls start_accessible_desktop in place of desktop_start and the shots
# line.
#
# Where a function reads or sets a global, its comment says so.

# Width of the launcher's window.
LAUNCHER_W=174

# start_accessible_desktop: desktop_start, then the accessibility bus
# (tests/desktop/accessibility.sh, sourced here), which must come up after
# the desktop's session bus and before the launcher starts. Sets the global
# shots to screenshots_dir.
start_accessible_desktop() {
    source "$TAVRIN_SOURCE_DIR/tests/desktop/accessibility.sh"
    desktop_start
    accessibility_start
    shots=$(screenshots_dir)
}

# make_store FOLDER HEIGHT TOP LEFT [SAVE_POSITION [TITLE]]: FOLDER/data.db
# with one settings row (n1 = TOP, n2 = LEFT, n3 = 0, n4 = SAVE_POSITION,
# default 0; title TITLE, default Tavrin; no skin), no categories and no
# entries.
make_store() {
    local folder=$1 height=$2 top=$3 left=$4 save_position=${5:-0} title=${6:-Tavrin}
    mkdir -p "$folder"
    sqlite3 "$folder/data.db" "
        create table 设置(title, 皮肤, height, n1, n2, n3, n4, menu);
        insert into 设置 values('$title', '', '$height', '$top', '$left', '0', '$save_position', '1');
        create table 分类(id, name, 排序);
        create table 软件(id, name, target, params, 分类, 排序);"
}

# stored FOLDER EXPRESSION: EXPRESSION over the settings row of
# FOLDER/data.db.
stored() {
    sqlite3 "$1/data.db" "select $2 from 设置;"
}

# default_place HEIGHT: "x y w h" of a window whose store holds no saved
# position: top 20, 20 pixels short of the right screen edge.
default_place() {
    echo "$((DESKTOP_SCREEN_WIDTH - LAUNCHER_W - 20)) 20 $LAUNCHER_W $1"
}

# Moves the pointer; a move onto the spot where it already is would make
# xdotool wait for motion that never comes.
move_pointer() {
    local current
    current=$(xdotool getmouselocation | sed -E 's/^x:([0-9-]+) y:([0-9-]+).*/\1 \2/')
    [[ $current == "$1 $2" ]] || pointer_to "$1" "$2"
}

# ms_now: milliseconds since the epoch.
ms_now() {
    echo $(($(date +%s%N) / 1000000))
}

# holds_for MS COMMAND...: COMMAND stays true for MS milliseconds.
holds_for() {
    local end=$(($(ms_now) + $1))
    shift
    while (($(ms_now) < end)); do
        "$@" || return 1
        sleep 0.05
    done
}

# map_state_is WINDOW STATE: xwininfo's "Map State" of a window is STATE
# (IsViewable, IsUnMapped, IsUnviewable).
map_state_is() { xwininfo -id "$1" | grep -q "Map State: $2"; }

# geometry_is ID "x y w h": the window stands there now.
geometry_is() {
    [[ $(shown_geometry "$1") == "$2" ]]
}

# expect_geometry ID EXPECTED WHAT [TIMEOUT_SECONDS]: waits up to TIMEOUT
# (default 5 s) for the geometry.
expect_geometry() {
    desktop_wait_until "${4:-5}" geometry_is "$1" "$2" ||
        desktop_fail "$3: window at $(shown_geometry "$1"), expected $2"
}

# expect_geometry_holds ID EXPECTED WHAT: the geometry stays as it is for
# 600 ms, six docking ticks.
expect_geometry_holds() {
    local end=$(($(ms_now) + 600)) seen
    while (($(ms_now) < end)); do
        seen=$(shown_geometry "$1")
        [[ $seen == "$2" ]] || desktop_fail "$3: window moved to $seen, expected to stay at $2" \
            "(main window $(xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Map State: //p'), stand-in" \
            "$(xdotool search --onlyvisible --name '^Tavrin \(hidden\)' 2>/dev/null | head -n1))"
        sleep 0.05
    done
}

# open_menus MAIN_ID: the launcher's popup menus on the screen, one id a
# line: visible override-redirect windows of its class other than its main
# window and its stand-in (see shown_geometry), bigger than the tray icon.
open_menus() {
    local window w h
    for window in $(xdotool search --onlyvisible --classname tavrin 2>/dev/null); do
        [[ $window != "$1" ]] || continue
        [[ $(xdotool getwindowname "$window" 2>/dev/null) != "Tavrin (hidden)"* ]] || continue
        xwininfo -id "$window" | grep -q 'Override Redirect State: yes' || continue
        read -r _ _ w h < <(win_geometry "$window")
        ((w >= 40 && h >= 40)) && echo "$window"
    done
    return 0
}

# The context menu's rows: a 1-pixel border, items 21 pixels high,
# separators 5: 窗口置顶, 退出时保存位置, 登录时启动, -, 皮肤, -, 退出. An item's
# number is the distance from the menu's top to its middle.
CONTEXT_MENU_HEIGHT=117
CONTEXT_ITEM_STAY_ON_TOP=11
CONTEXT_ITEM_SAVE_POSITION=32
CONTEXT_ITEM_AUTOSTART=53
CONTEXT_ITEM_EXIT=105

# choose_context_item ROW: a right click on the title strip of the launcher
# window $id, then a left click on the item ROW pixels below the menu's
# top. Fails when no menu opens, the menu is not CONTEXT_MENU_HEIGHT high,
# or it stays open after the click.
choose_context_item() {
    local wx wy menu mx my mw mh
    read -r wx wy _ < <(win_geometry "$id")
    move_pointer $((wx + 70)) $((wy + 10))
    click 3
    desktop_wait_until 5 menu_is_open "$id" || desktop_fail "no context menu after a right click on the title strip"
    menu=$(open_menus "$id" | head -n1)
    read -r mx my mw mh < <(win_geometry "$menu")
    ((mh == CONTEXT_MENU_HEIGHT)) || desktop_fail "context menu is $mw x $mh, expected height $CONTEXT_MENU_HEIGHT"
    move_pointer $((mx + mw / 2)) $((my + $1))
    click 1
    desktop_wait_until 5 no_menu_is_open "$id" || desktop_fail "context menu still open after a click on its item"
}

# stacking_rank WINDOW: the window's place in the stacking order, bottom
# first.
stacking_rank() {
    local rank=0 window
    for window in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'); do
        if ((window == $1)); then
            echo "$rank"
            return 0
        fi
        rank=$((rank + 1))
    done
    return 1
}

# menu_is_open MAIN_ID
menu_is_open() {
    [[ -n $(open_menus "$1") ]]
}

# no_menu_is_open MAIN_ID
no_menu_is_open() {
    [[ -z $(open_menus "$1") ]]
}

# wait_for_tray_icon: waits up to 10 s for the launcher's tray icon and
# sets TRAY_X, TRAY_Y to its middle.
wait_for_tray_icon() {
    local x y w h
    desktop_wait_until 10 tray_icon_geometry >/dev/null || desktop_fail "no tray icon"
    read -r x y w h < <(tray_icon_geometry)
    TRAY_X=$((x + w / 2))
    TRAY_Y=$((y + h / 2))
}

# start_xclock GEOMETRY: another program's window at GEOMETRY (X style,
# WxH+X+Y); sets CLOCK_PID and CLOCK, its window id.
start_xclock() {
    xclock -geometry "$1" >/dev/null 2>&1 &
    CLOCK_PID=$!
    desktop_track "$CLOCK_PID"
    CLOCK=$(wait_for_window xclock 10) || desktop_fail "xclock did not map"
}

# stop_xclock: ends the clock of start_xclock.
stop_xclock() {
    kill "$CLOCK_PID"
    desktop_reap "$CLOCK_PID"
}

launcher_ended() {
    ! kill -0 "$TAVRIN_PID" 2>/dev/null
}

# expect_exit_code_0 WHAT: the launcher ends within 10 s, with exit code 0.
expect_exit_code_0() {
    desktop_wait_until 10 launcher_ended || desktop_fail "$1 did not end the program"
    local code=0
    wait "$TAVRIN_PID" || code=$?
    ((code == 0)) || desktop_fail "exit code $code after $1"
}

# stop_tavrin: ends the launcher of run_tavrin.
stop_tavrin() {
    kill "$TAVRIN_PID"
    desktop_reap "$TAVRIN_PID"
}

# toggle_command: `tavrin --toggle` to the running launcher, which must
# take it (exit code 0).
toggle_command() {
    local code=0
    "$TAVRIN_BIN" --toggle >"$DESKTOP_DIR/toggle.log" 2>&1 || code=$?
    ((code == 0)) || desktop_fail "tavrin --toggle ended with $code: $(cat "$DESKTOP_DIR/toggle.log")"
}

# launcher_has_focus ID: the keyboard focus is on the window.
launcher_has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# ---- the bar ------------------------------------------------------------------
# bar_layout WINDOW_X WINDOW_Y WINDOW_H HEADERS: sets the bar's place for
# the functions below. The bar fills the centre: 8 pixels in from the left,
# below the 26-pixel title strip, 158 x (H - 34): BX, BY, BH. Inside it a
# 5-pixel border, HEADERS headers 22 high with 5 pixels between them; the
# headers up to the open one stand at the top, the later ones at the
# bottom; entry rows of 30 pixels, starting at ROW_LEFT, fill the body
# below the open header.
bar_layout() {
    BX=$(($1 + 8))
    BY=$(($2 + 26))
    BH=$(($3 - 34))
    HEADERS=$4
    ROW_LEFT=$((BX + 5))
}

# header_top INDEX OPEN: screen y of header INDEX while header OPEN is open.
header_top() {
    local i=$1 open=$2 later
    if ((i <= open)); then
        echo $((BY + 5 + i * 27))
    else
        later=$((HEADERS - 1 - open))
        echo $((BY + BH - 5 - later * 22 - (later - 1) * 5 + (i - open - 1) * 27))
    fi
}

# row_top OPEN ROW: screen y of entry ROW under the open header OPEN.
row_top() {
    echo $((BY + 5 + $1 * 27 + 22 + $2 * 30))
}

# ---- a locked store and the error box ------------------------------------------
# lock_store DB: another process holds an exclusive transaction on DB, so
# every write of the launcher fails with "database is locked"; its pid goes
# to LOCKER_PID (kill it to let go).
lock_store() {
    python3 -c '
import signal, sqlite3, sys
connection = sqlite3.connect(sys.argv[1], isolation_level=None)
connection.execute("begin exclusive")
open(sys.argv[2], "w").write("locked\n")
signal.pause()
' "$1" "$DESKTOP_DIR/locked" &
    LOCKER_PID=$!
    desktop_track "$LOCKER_PID"
    desktop_wait_until 10 test -s "$DESKTOP_DIR/locked" || desktop_fail "the store could not be locked"
}

# box_window: the error box, a visible top-level window of the launcher's
# process ($TAVRIN_PID), larger than a tray icon, other than the launcher
# window $id.
box_window() {
    local window w h
    for window in $(xdotool search --onlyvisible --maxdepth 3 --pid "$TAVRIN_PID" 2>/dev/null); do
        ((window != id)) || continue
        read -r _ _ w h < <(win_geometry "$window")
        if ((w > 48 || h > 48)); then
            echo "$window"
            return 0
        fi
    done
    return 1
}
box_is_open() { box_window >/dev/null; }
box_is_gone() { ! box_window >/dev/null; }

# ---- a real drag from another program -------------------------------------------
# drag_begin FORMAT FILE [FORMAT FILE...]: starts $DRAG_SOURCE
# (tests/e2e/drag_source.cpp or gtk_drag_source.py, a Qt or GTK window
# that starts a real XDND drag, as a file manager does) carrying each
# FILE's bytes as data of its FORMAT,
# and presses in its window; the drag starts as the pointer moves. The
# source of the drag before is ended first (after a drop it stays, for the
# target fetches the data then). Sets DRAG_SOURCE_PID.
DRAG_SOURCE_PID=""
DRAG_FROM_X="" DRAG_FROM_Y=""
drag_begin() {
    local sx sy sw sh source_id
    [[ -x ${DRAG_SOURCE:-} ]] || desktop_fail "DRAG_SOURCE is not set"
    [[ -z $DRAG_SOURCE_PID ]] || { kill "$DRAG_SOURCE_PID" 2>/dev/null; desktop_reap "$DRAG_SOURCE_PID"; }
    : >"$DESKTOP_DIR/drag.out"
    "$DRAG_SOURCE" "$@" >"$DESKTOP_DIR/drag.out" 2>"$DESKTOP_DIR/drag.log" &
    DRAG_SOURCE_PID=$!
    desktop_track "$DRAG_SOURCE_PID"
    source_id=$(wait_for_window "drag source" 10) || desktop_fail "the drag source did not map"
    read -r sx sy sw sh < <(win_geometry "$source_id")
    DRAG_FROM_X=$((sx + sw / 2)) DRAG_FROM_Y=$((sy + sh / 2))
    pointer_to "$DRAG_FROM_X" "$DRAG_FROM_Y"
    xdotool mousedown 1
}

# drag_walk "X Y [REST]"...: walks the pointer of the drag in 12 small
# steps to each point, and spends REST tenths of a second there (default
# none) moving by a pixel to and fro, as a hand does.
drag_walk() {
    local point x y rest i
    for point in "$@"; do
        read -r x y rest <<<"$point"
        for ((i = 1; i <= 12; i++)); do
            xdotool mousemove $((DRAG_FROM_X + (x - DRAG_FROM_X) * i / 12)) $((DRAG_FROM_Y + (y - DRAG_FROM_Y) * i / 12))
            sleep 0.03
        done
        for ((i = 0; i < ${rest:-0}; i++)); do
            xdotool mousemove $((x + i % 2)) "$y"
            sleep 0.1
        done
        xdotool mousemove "$x" "$y"
        sleep 0.1
        DRAG_FROM_X=$x DRAG_FROM_Y=$y
    done
}

# drag_release: lets go of the drag where the pointer is; DRAG_RESULT is
# what the source printed: "dropped" (the target took it) or "refused".
drag_release() {
    xdotool mouseup 1
    desktop_wait_until 10 test -s "$DESKTOP_DIR/drag.out" || desktop_fail "the drag did not end"
    DRAG_RESULT=$(cat "$DESKTOP_DIR/drag.out")
}

# make_recorder SCRIPT OUTPUT: an executable SCRIPT that writes its
# arguments, one a line, to OUTPUT (whole, by a rename), as the target of
# an entry whose start a test waits for.
make_recorder() {
    cat >"$1" <<SH
#!/bin/sh
printf '%s\n' "\$@" > "$2.tmp" && mv "$2.tmp" "$2"
SH
    chmod +x "$1"
}
