#!/usr/bin/env bash
# The minimise button on a real desktop that has no tray host at all: with
# no tray icon to bring it back from, a click on the button leaves the
# window mapped, in its place, and the program running; the window still
# answers (its close button ends the program with exit code 0).
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
# No tray panel, and none is started later.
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
# The close button: window (93 + 45, 6), 28 x 15.
CLOSE_X=$((93 + 45 + 14))
CLOSE_Y=$((6 + 7))

folder="$DESKTOP_DIR/no-tray"
make_store "$folder" "$H" "$TOP" "$LEFT"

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

# still_reachable: the window is mapped, in its place, and the program runs.
still_reachable() {
    kill -0 "$TAVRIN_PID" 2>/dev/null &&
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' &&
        geometry_is "$id" "$place"
}

run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map"
place="$LEFT $TOP $W $H"
expect_geometry "$id" "$place" "start at the stored place"

# The pointer over the minimise button: its picture says it is there.
move_pointer $((LEFT + MINIMISE_X + 14)) $((TOP + MINIMISE_Y + 7))
desktop_wait_until 5 minimise_shows_pointer_over $((LEFT + MINIMISE_X + 4)) $((TOP + MINIMISE_Y + 8)) ||
    desktop_fail "the pointer is not over the minimise button (its point shows $(pixel_at $((LEFT + MINIMISE_X + 4)) $((TOP + MINIMISE_Y + 8))))"
click 1
holds_for 1500 still_reachable ||
    desktop_fail "after the minimise button without a tray: program running $(kill -0 "$TAVRIN_PID" 2>/dev/null && echo yes || echo no), $(xwininfo -id "$id" 2>/dev/null | grep 'Map State'), window at $(win_geometry "$id" 2>/dev/null)"
screenshot "$shots/tray-absent-minimise.png"

# A second click, the pointer never having left the button.
click 1
holds_for 1000 still_reachable || desktop_fail "a second click on the minimise button lost the window"

move_pointer $((LEFT + CLOSE_X)) $((TOP + CLOSE_Y))
click 1
expect_exit_code_0 "the close button after the minimise button"
echo "tray_absent_hide: ok"
