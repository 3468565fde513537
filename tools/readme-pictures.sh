#!/usr/bin/env bash
# Makes the pictures at the top of README.md: tools/readme-pictures.sh <build-dir>
#
# Runs the launcher of <build-dir> (app/tavrin) on the test desktop of the
# end-to-end tests (Xvfb, openbox, a tray panel; as root, like the tests)
# over a gradient background, and writes into docs/pictures/, replacing
# what is there under the same names:
#
#   docked-out.png      docked at the right screen edge, out (pointer on it)
#   docked-hidden.png   the same place with the pointer away: only its strip
#   look-builtin.png    the built-in look (no skin)
#   look-green.png      the skin 春草绿 (Spring Green)
#   look-red.png        the skin 玫瑰红 (Rose Red)
#   menu-chinese.png    the demo under LANG=zh_CN.UTF-8, context menu open
#   menu-english.png    an English store under LANG=en_US.UTF-8, the same
#   find-pinyin.png     "wd" typed on the bar: the find line, pinyin matches
#
# The last one only with a build that has the find line; otherwise the
# script says so and leaves that file as it is. Each picture is the window
# (and its menus) cut out of the screen with a margin, taken once the
# window has reached its place and the region has stopped changing.
set -euo pipefail

if (($# != 1)) || [[ ! -x $1/app/tavrin ]]; then
    echo "usage: $0 <build-dir>   (a build holding app/tavrin)" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
TAVRIN_SOURCE_DIR=$root
TAVRIN_BINARY_DIR=$(cd "$1" && pwd)
TAVRIN_BIN=$TAVRIN_BINARY_DIR/app/tavrin
export TAVRIN_SOURCE_DIR TAVRIN_BINARY_DIR TAVRIN_BIN
out="$root/docs/pictures"
mkdir -p "$out"
for tool in convert compare identify import sqlite3; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

# shellcheck source=tests/desktop/desktop.sh
source "$root/tests/desktop/desktop.sh"
# shellcheck source=tests/desktop/launcher.sh
source "$root/tests/desktop/launcher.sh"

log() { echo "readme-pictures: $*" >&2; }

# The window's height in every picture (the demo's 600 leaves much of the
# bar empty) and the margin of background around what is cut out.
HEIGHT=480
MARGIN=16
SCREEN_W=$DESKTOP_SCREEN_WIDTH
# A floating window's place, with room on its right for the context menu.
FLOAT_LEFT=200
FLOAT_TOP=120
# Docked at the right edge: the window's top.
DOCK_TOP=200
# Where the pointer waits when it must be off the window.
AWAY_X=900
AWAY_Y=900

# ---- the desktop's background ----------------------------------------------------------
BACKGROUND_TOP="#4f7394"
BACKGROUND_BOTTOM="#a9c2d3"

# set_background: a vertical gradient on the root window (ImageMagick's
# display sets it and ends, with exit status 1 even when it worked), else
# a solid colour; checked on the screen's top-left pixel.
set_background() {
    local picture="$DESKTOP_DIR/background.png"
    convert -size "${SCREEN_W}x$DESKTOP_SCREEN_HEIGHT" "gradient:$BACKGROUND_TOP-$BACKGROUND_BOTTOM" "$picture"
    if command -v display >/dev/null; then
        display -window root "$picture" >/dev/null 2>&1 || true
    fi
    background_shown || xsetroot -solid "$BACKGROUND_TOP"
    desktop_wait_until 5 background_shown || desktop_fail "the background did not take"
}

background_shown() {
    [[ $(import -window root -crop 1x1+0+0 -depth 8 txt:- 2>/dev/null | sed -n 2p) == *"${BACKGROUND_TOP^^}"* ]]
}

# ---- stores ---------------------------------------------------------------------------
# demo_store FOLDER SKIN TOP LEFT: the demo folder (tools/make-demo.sh)
# with the window HEIGHT high at TOP, LEFT, wearing SKIN ('' for the
# built-in look).
demo_store() {
    local folder=$1 skin=$2 top=$3 left=$4
    rm -rf "$folder"
    bash "$root/tools/make-demo.sh" "$folder" >/dev/null
    sqlite3 "$folder/data.db" "update 设置 set 皮肤 = '$skin', 高度 = '$HEIGHT', n1 = '$top', n2 = '$left';"
}

# english_store FOLDER SKIN TOP LEFT: the demo store with its categories
# and entries named in English. A name of demo/demo.sql missing from the
# list below stops the script rather than leaving Chinese in the picture.
english_store() {
    local folder=$1 left
    demo_store "$@"
    sqlite3 "$folder/data.db" "
        create temp table english(chinese primary key, name);
        insert into english values
          ('常用程序', 'Programs'), ('文档', 'Documents'), ('网址', 'Web'), ('系统', 'System'),
          ('终端', 'Terminal'), ('时钟', 'Clock'), ('计算器', 'Calculator'),
          ('系统版本', 'OS Release'), ('主机名', 'Host Name'), ('共享文档', 'Shared Docs'),
          ('Qt 文档', 'Qt Docs'), ('回收站', 'Trash'), ('我的电脑', 'Computer'),
          ('网上邻居', 'Network'), ('我的文档', 'My Documents'), ('控制面板', 'Control Panel'),
          ('打印机', 'Printers'), ('临时文件夹', 'Temp Folder');
        update 软件 set 名称 = coalesce((select name from english where chinese = 名称), 名称),
                        分类 = coalesce((select name from english where chinese = 分类), 分类);
        update 分类 set 名称 = coalesce((select name from english where chinese = 名称), 名称);"
    left=$(sqlite3 "$folder/data.db" "select 名称 from 分类 union all select 名称 from 软件;" | grep -P '[^\x00-\x7F]' || true)
    [[ -z $left ]] || desktop_fail "names without an English one in the list: $left"
}

# ---- the launcher -----------------------------------------------------------------------
# start_launcher FOLDER EXPECTED [LANG]: runs the launcher in FOLDER under
# the locale LANG (default C.UTF-8) and waits for its window to stand at
# EXPECTED ("x y w h"); sets id.
start_launcher() {
    local folder=$1 expected=$2
    LANG=${3:-C.UTF-8} run_tavrin "$folder"
    id=$(wait_for_window Tavrin 20) || { cat "$folder/tavrin.log" >&2; desktop_fail "no launcher window"; }
    expect_geometry "$id" "$expected" "the launcher's place" 10
}

# ---- pictures ----------------------------------------------------------------------------
# region_of_window MARGIN: "x y w h" of the launcher window $id and its open
# menus together, MARGIN pixels larger all round, kept on the screen.
region_of_window() {
    local margin=$1 x y w h x0 y0 x1 y1 window
    read -r x y w h < <(shown_geometry "$id")
    x0=$x y0=$y x1=$((x + w)) y1=$((y + h))
    for window in $(open_menus "$id"); do
        read -r x y w h < <(win_geometry "$window")
        ((x < x0)) && x0=$x
        ((y < y0)) && y0=$y
        ((x + w > x1)) && x1=$((x + w))
        ((y + h > y1)) && y1=$((y + h))
    done
    x0=$((x0 - margin)) y0=$((y0 - margin)) x1=$((x1 + margin)) y1=$((y1 + margin))
    ((x0 < 0)) && x0=0
    ((y0 < 0)) && y0=0
    ((x1 > SCREEN_W)) && x1=$SCREEN_W
    ((y1 > DESKTOP_SCREEN_HEIGHT - DESKTOP_PANEL_HEIGHT)) && y1=$((DESKTOP_SCREEN_HEIGHT - DESKTOP_PANEL_HEIGHT))
    echo "$x0 $y0 $((x1 - x0)) $((y1 - y0))"
}

# grab X Y W H FILE: that region of the screen.
grab() {
    import -window root -crop "${3}x${4}+${1}+${2}" +repage "$5"
}

# same_pictures A B: not one pixel differs.
same_pictures() {
    [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]
}

# settled_grab X Y W H FILE: the region once it has looked the same for
# 700 ms, in grabs 100 ms apart: a window still sliding or painting, a menu
# still opening, a text cursor blinking (half a second on, half off)
# change within that time.
settled_grab() {
    local previous="$DESKTOP_DIR/settle-previous.png" current="$DESKTOP_DIR/settle-current.png"
    local since deadline=$((SECONDS + 15))
    grab "$1" "$2" "$3" "$4" "$previous"
    since=$(ms_now)
    while (($(ms_now) - since < 700)); do
        ((SECONDS < deadline)) || desktop_fail "the region $3x$4+$1+$2 did not hold still for $5"
        sleep 0.1
        grab "$1" "$2" "$3" "$4" "$current"
        same_pictures "$previous" "$current" || since=$(ms_now)
        mv "$current" "$previous"
    done
    mv "$previous" "$5"
}

# save_picture RAW NAME: RAW, stripped and squeezed, as docs/pictures/NAME:
# in 256 colours without dithering (the text and edges stay sharp; a third
# of the size of a window in full colour), or in full colour where that
# is smaller (the background alone, whose rows the PNG filters take whole).
save_picture() {
    local squeeze=(-strip -define png:compression-level=9 -define png:compression-filter=5)
    convert "$1" +dither -colors 256 "${squeeze[@]}" "$DESKTOP_DIR/fewer.png"
    convert "$1" "${squeeze[@]}" "$DESKTOP_DIR/full.png"
    if (($(stat -c %s "$DESKTOP_DIR/full.png") < $(stat -c %s "$DESKTOP_DIR/fewer.png"))); then
        mv "$DESKTOP_DIR/full.png" "$out/$2"
    else
        mv "$DESKTOP_DIR/fewer.png" "$out/$2"
    fi
    log "$2: $(identify -format '%wx%h' "$out/$2"), $(($(stat -c %s "$out/$2") / 1024)) KB"
}

# shoot_window NAME: the window and its menus with a margin, settled.
shoot_window() {
    local region
    region=$(region_of_window "$MARGIN")
    # shellcheck disable=SC2086 # the region's four numbers
    settled_grab $region "$DESKTOP_DIR/raw.png"
    save_picture "$DESKTOP_DIR/raw.png" "$1"
}

# region_changed BEFORE X Y W H: the region no longer looks as BEFORE.
region_changed() {
    grab "$2" "$3" "$4" "$5" "$DESKTOP_DIR/now.png" && ! same_pictures "$1" "$DESKTOP_DIR/now.png"
}

# click_and_wait X Y: a left click there, and a wait until the window's
# region looks different (a category opened).
click_and_wait() {
    local region
    region=$(region_of_window 0)
    # shellcheck disable=SC2086
    grab $region "$DESKTOP_DIR/before.png"
    move_pointer "$1" "$2"
    click 1
    # shellcheck disable=SC2086
    desktop_wait_until 10 region_changed "$DESKTOP_DIR/before.png" $region ||
        desktop_fail "a click at $1,$2 changed nothing"
}

# focus_bar: the keyboard on the launcher window $id, the pointer away.
focus_bar() {
    move_pointer "$AWAY_X" "$AWAY_Y"
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    desktop_wait_until 10 launcher_has_focus "$id" || desktop_fail "the launcher did not get the keyboard"
}

# open_context_menu X Y: a right click there; waits for the menu.
open_context_menu() {
    move_pointer "$1" "$2"
    click 3
    desktop_wait_until 5 menu_is_open "$id" || desktop_fail "no context menu after a right click at $1,$2"
}

# two_menus: the context menu and one submenu of it are open.
two_menus() {
    (($(open_menus "$id" | wc -l) == 2))
}

# has_find_line: the build has the bar's find line (its match list's name
# is among the program's texts).
has_find_line() {
    grep -qa '查找结果' "$TAVRIN_BIN"
}

desktop_start
# The language of each picture is its LANG alone.
unset LANGUAGE
set_background
log "the launcher of $TAVRIN_BIN, pictures into $out"

# ---- 1. docked at the right edge, out and hidden ------------------------------------------
folder="$DESKTOP_DIR/docked"
dock_left=$((SCREEN_W - LAUNCHER_W))
demo_store "$folder" 动感兰 "$DOCK_TOP" "$dock_left"
move_pointer "$AWAY_X" "$AWAY_Y"
start_launcher "$folder" "$((SCREEN_W - 4)) $DOCK_TOP $LAUNCHER_W $HEIGHT" zh_CN.UTF-8
# One region for both, reaching the screen's right edge.
dock_region="$((dock_left - 3 * MARGIN)) $((DOCK_TOP - MARGIN)) $((LAUNCHER_W + 3 * MARGIN)) $((HEIGHT + 2 * MARGIN))"
# shellcheck disable=SC2086
settled_grab $dock_region "$DESKTOP_DIR/raw.png"
save_picture "$DESKTOP_DIR/raw.png" docked-hidden.png
move_pointer $((SCREEN_W - 1)) $((DOCK_TOP + HEIGHT / 2))
expect_geometry "$id" "$dock_left $DOCK_TOP $LAUNCHER_W $HEIGHT" "out at the right edge"
# The pointer on the open category's third entry.
bar_layout "$dock_left" "$DOCK_TOP" "$HEIGHT" 4
move_pointer $((ROW_LEFT + 40)) $(($(row_top 0 2) + 15))
# shellcheck disable=SC2086
settled_grab $dock_region "$DESKTOP_DIR/raw.png"
save_picture "$DESKTOP_DIR/raw.png" docked-out.png
stop_tavrin

# ---- 2. three looks --------------------------------------------------------------------------
float_place="$FLOAT_LEFT $FLOAT_TOP $LAUNCHER_W $HEIGHT"
for look in ":builtin" "春草绿:green" "玫瑰红:red"; do
    folder="$DESKTOP_DIR/look"
    demo_store "$folder" "${look%%:*}" "$FLOAT_TOP" "$FLOAT_LEFT"
    move_pointer "$AWAY_X" "$AWAY_Y"
    start_launcher "$folder" "$float_place" zh_CN.UTF-8
    # The last category, 系统, open: seven entries with pictures of their own.
    bar_layout "$FLOAT_LEFT" "$FLOAT_TOP" "$HEIGHT" 4
    click_and_wait $((BX + 40)) $(($(header_top 3 0) + 11))
    move_pointer "$AWAY_X" "$AWAY_Y"
    shoot_window "look-${look#*:}.png"
    stop_tavrin
done

# ---- 3. the interface in Chinese and in English, the context menu open -----------------------
for language in zh_CN.UTF-8:chinese en_US.UTF-8:english; do
    folder="$DESKTOP_DIR/${language#*:}"
    if [[ ${language#*:} == english ]]; then
        english_store "$folder" 动感兰 "$FLOAT_TOP" "$FLOAT_LEFT"
    else
        demo_store "$folder" 动感兰 "$FLOAT_TOP" "$FLOAT_LEFT"
    fi
    move_pointer "$AWAY_X" "$AWAY_Y"
    start_launcher "$folder" "$float_place" "${language%%:*}"
    bar_layout "$FLOAT_LEFT" "$FLOAT_TOP" "$HEIGHT" 4
    # On the right part of the open category's third entry (计算器,
    # Calculator), leaving its caption in view; then the skin list, which
    # names the skins in the interface's language: the menu's last item
    # from the keyboard, the one above it (皮肤) and Right.
    open_context_menu $((ROW_LEFT + 110)) $(($(row_top 0 2) + 15))
    xdotool key Up Up Right
    desktop_wait_until 5 two_menus || desktop_fail "the skin list did not open from the keyboard"
    shoot_window "menu-${language#*:}.png"
    stop_tavrin
done

# ---- 4. find as you type, pinyin matches -------------------------------------------------------
# "wd" finds the entries whose names' syllables start so: 我的电脑 (wo de),
# 我的文档, 共享文档 (wen dang)... Down and Up then put the keyboard on the
# first match, so that no text cursor blinks in the picture.
if has_find_line; then
    folder="$DESKTOP_DIR/find"
    demo_store "$folder" 动感兰 "$FLOAT_TOP" "$FLOAT_LEFT"
    move_pointer "$AWAY_X" "$AWAY_Y"
    start_launcher "$folder" "$float_place" zh_CN.UTF-8
    focus_bar
    region=$(region_of_window 0)
    # shellcheck disable=SC2086
    settled_grab $region "$DESKTOP_DIR/before.png"
    xdotool type wd
    # shellcheck disable=SC2086
    desktop_wait_until 10 region_changed "$DESKTOP_DIR/before.png" $region ||
        desktop_fail "typing wd changed nothing on the bar"
    xdotool key Down Up
    shoot_window find-pinyin.png
    stop_tavrin
else
    log "find-pinyin.png not made: $TAVRIN_BIN has no find line (left as it is)"
fi
log "done"
