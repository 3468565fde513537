#!/usr/bin/env bash
# The tray menu opens where the pointer is, on a real desktop whose tray
# panel stands at the left end of the bottom edge (so the menu has room to
# the right of the pointer and must sit on its column). A single left click
# on the tray icon opens nothing within the double-click time, then the
# tray menu with its left edge on the pointer's column and its bottom edge
# between the top of the tray panel and the pointer (the menu is kept out
# of the panel's strip): the menu follows the pointer across the icon. With a tray on the desktop the
# minimise button of the title strip unmaps the window; the menu's 显示
# maps it again in its place and 退出 ends the program with exit code 0.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
DESKTOP_TRAY=later desktop_start
shots=$(screenshots_dir)

W=$LAUNCHER_W
H=673
TOP=300
LEFT=800
# The minimise button: window (93 + 14, 6), 28 x 15. At its point (4, 8)
# the pointer-over picture is a strong blue (about 69 175 242), the
# picture at rest a pale blue (about 188 223 246).
MINIMISE_X=$((93 + 14))
MINIMISE_Y=6
# A single click waits out the double-click time (400 ms here) before
# the menu opens: no menu may be seen this soon after the click was sent.
EARLIEST_MENU_MS=350
# How far the pointer may lie off the menu's edge along the pointer's own
# column or row.
SLACK=2

# The tray panel, as the desktop's own, but at the left end of the bottom
# edge. A panel that has not reserved its strip after a while is started
# anew, as the desktop does with its own.
for attempt in 1 2 3; do
    trayer --SetDockType true --SetPartialStrut true --edge bottom --align left \
        --widthtype pixel --width 200 --heighttype pixel --height "$DESKTOP_PANEL_HEIGHT" \
        --transparent false --tint 0x404040 --expand true >"$DESKTOP_DIR/trayer.log" 2>&1 &
    tray_panel=$!
    desktop_track "$tray_panel"
    desktop_wait_until 15 desktop_work_area_is_reduced && break
    ((attempt < 3)) || desktop_fail "trayer did not reserve its strip"
    desktop_log "tray panel attempt $attempt did not reserve its strip"
    kill "$tray_panel"
    desktop_reap "$tray_panel"
done
PANEL_TOP=$((DESKTOP_SCREEN_HEIGHT - DESKTOP_PANEL_HEIGHT))

folder="$DESKTOP_DIR/tray-menu"
make_store "$folder" "$H" "$TOP" "$LEFT"

map_state_is() {
    xwininfo -id "$id" | grep -q "Map State: $1"
}

# pixel_at X Y: "r g b" of a point of the screen.
pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -nE 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p' | head -n1
}

# minimise_shows_pointer_over X Y: the minimise button whose point (4, 8)
# is at X Y shows its pointer-over picture.
minimise_shows_pointer_over() {
    local r g b
    read -r r g b < <(pixel_at "$1" "$2")
    ((r < 120 && g > 140 && b > 200))
}

# menu_seen_before DEADLINE_MS: a look at the screen that ended before
# DEADLINE_MS (milliseconds since the epoch) found the tray menu open. A
# slow look that ends later proves nothing either way.
menu_seen_before() {
    local open
    while true; do
        open=no
        menu_is_open "$id" && open=yes
        (($(ms_now) < $1)) || return 1
        [[ $open == no ]] || return 0
        sleep 0.02
    done
}

run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map"
place="$LEFT $TOP $W $H"
expect_geometry "$id" "$place" "start at the stored place"
desktop_wait_until 10 tray_icon_geometry >/dev/null || desktop_fail "no tray icon"
read -r ix iy iw ih < <(tray_icon_geometry)

# ---- a single click: the menu opens late, at the pointer ----------------------
# Two points of the icon, near its upper-left and its lower-right corner.
for point in "$((ix + 2)) $((iy + 2))" "$((ix + iw - 3)) $((iy + ih - 3))"; do
    read -r px py <<<"$point"
    move_pointer "$px" "$py"
    clicked=$(ms_now)
    click 1
    ! menu_seen_before $((clicked + EARLIEST_MENU_MS)) ||
        desktop_fail "the tray menu opened within the double-click time of a single click at $px,$py"
    desktop_wait_until 5 menu_is_open "$id" || desktop_fail "no tray menu after a single click at $px,$py"
    menu=$(open_menus "$id" | head -n1)
    read -r mx my mw mh < <(win_geometry "$menu")
    bottom=$((my + mh))
    echo "tray_menu_at_pointer: pointer $px,$py, menu $mx,$my ${mw}x$mh" >&2
    ((mx >= px - SLACK && mx <= px + SLACK)) ||
        desktop_fail "tray menu at $mx,$my ${mw}x$mh: its left edge is not on the pointer's column $px"
    ((bottom >= PANEL_TOP - SLACK && bottom <= py + SLACK)) ||
        desktop_fail "tray menu at $mx,$my ${mw}x$mh: its bottom edge is not between the tray panel's top $PANEL_TOP and the pointer's row $py"
    screenshot "$shots/tray-menu-at-pointer.png"
    xdotool key Escape
    desktop_wait_until 5 no_menu_is_open "$id" || desktop_fail "the tray menu stayed open after Escape"
done

# ---- the minimise button with a tray: the window goes; 显示 brings it back ----
move_pointer $((LEFT + MINIMISE_X + 14)) $((TOP + MINIMISE_Y + 7))
desktop_wait_until 5 minimise_shows_pointer_over $((LEFT + MINIMISE_X + 4)) $((TOP + MINIMISE_Y + 8)) ||
    desktop_fail "the pointer is not over the minimise button (its point shows $(pixel_at $((LEFT + MINIMISE_X + 4)) $((TOP + MINIMISE_Y + 8))))"
click 1
desktop_wait_until 5 map_state_is IsUnMapped || desktop_fail "the minimise button did not unmap the window"

# The menu's items, chosen with the keyboard: 显示 1, 隐藏 2, 退出 3 (the
# separator is skipped).
choose_tray_item() {
    move_pointer $((ix + iw / 2)) $((iy + ih / 2))
    click 1
    desktop_wait_until 5 menu_is_open "$id" || desktop_fail "no tray menu"
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}
choose_tray_item 1
desktop_wait_until 5 map_state_is IsViewable || desktop_fail "显示 did not map the window again"
expect_geometry "$id" "$place" "shown again by 显示"
choose_tray_item 3
expect_exit_code_0 "退出 from the tray menu"
echo "tray_menu_at_pointer: ok"
