#!/usr/bin/env bash
# The launcher native on sway with a panel: sway's own bar at the top of
# the output, which keeps a strip of the output to itself (its exclusive
# zone), so that sway's work area (the workspace's rect) starts below it.
# The launcher's saved place counts from the output's top-left corner, as
# on X11, whatever the panels. It learns the work area over sway's IPC socket (SWAYSOCK, as
# sway gives the programs it starts): dragged by its title until its top
# comes within snapping distance of the work area's top edge, it snaps onto
# that edge, below the bar, not onto the output's top; it stays there in
# view when the pointer leaves (it is not docked), and that place is
# stored. Docked at the output's top edge it hides leaving its strip on the
# bar and comes out over it on a touch. Pictures:
# e2e-screenshots/launcher_sway_workarea/launcher-sway-workarea-*.png.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/wayland/sway_launcher.sh"
shots=$(screenshots_dir)
DESKTOP_SWAY_CONFIG=$'bar {\n  position top\n  mode dock\n}' \
    DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=sway desktop_start
socket=$(ls "$SWAY_RUNTIME_DIR"/sway-ipc.*.sock)
swaymsg_() { SWAY_CLIENT_ENV="SWAYSOCK=$socket" as_sway_user swaymsg "$@"; }
fail_with_shot() {
    import -window root "$shots/launcher-sway-workarea-failure.png" 2>/dev/null || true
    desktop_fail "$1 (tavrin said: $(cat "$LOG" 2>/dev/null))"
}

# The bar's height: the top of the shown workspace's rect.
bar_height() { swaymsg_ -t get_workspaces | jq '.[] | select(.visible) | .rect.y'; }
desktop_wait_until 20 eval '(($(bar_height) > 0))' || desktop_fail "sway's bar took no strip of the output: $(swaymsg_ -t get_workspaces)"
B=$(bar_height)
((B >= 10)) || desktop_fail "the bar is $B high: too low to tell its edge from the output's by the snapping distance"
desktop_log "sway's bar is $B high"

H=400
TOP=150
LEFT=300
folder="$DESKTOP_DIR/workarea"
make_store "$folder" "$H" "$TOP" "$LEFT" 1
xdotool mousemove 900 600
LAUNCHER_ENV="SWAYSOCK=$socket" start_launcher "$folder"
# Its place counts from the output's top, not from the bar's lower edge.
at_saved_place() { covered $((LEFT + 60)) $((TOP + 1)) && bare $((LEFT + 60)) $((TOP - 2)) && bare $((LEFT - 2)) 300; }
desktop_wait_until 20 at_saved_place || fail_with_shot "the launcher is not drawn at its saved place $LEFT,$TOP"

# The title pressed 12 below the window's top and lifted until the window's
# top would stand 5 below the bar: within snapping distance of the work
# area's top, not of the output's.
drag $((LEFT + 50)) $((TOP + 12)) $((LEFT + 50)) $((B + 5 + 12)) 15
xdotool mousemove 900 600
on_work_area_top() { covered $((LEFT + 60)) $((B + 1)) && covered $((LEFT + 60)) $((B + H - 2)) && bare $((LEFT + 60)) $((B + H + 1)); }
desktop_wait_until 10 on_work_area_top || fail_with_shot "the launcher did not snap onto the work area's top edge at $B"
holds_for 600 on_work_area_top || fail_with_shot "the launcher did not stay in view below the bar"
screenshot "$shots/launcher-sway-workarea-snapped.png"
# The close button: the right one of the title strip's two.
xdotool mousemove $((LEFT + 151)) $((B + 12)) click 1
desktop_wait_until 10 launcher_ended || fail_with_shot "the close button did not end the launcher"
[[ $(stored "$folder" "n1 || ',' || n2") == "$B,$LEFT" ]] ||
    desktop_fail "stored top,left $(stored "$folder" "n1 || ',' || n2"), expected $B,$LEFT"

# Docked at the output's top edge, over the bar: hidden, its strip of 3 rows
# lies on the bar (sway's bar stands on the bottom layer, the launcher on
# the top layer), a touch there brings it out over the bar, and it hides
# again when the pointer leaves.
over_bar() {
    local colour
    colour=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n 2p | sed -nE 's/.*(#[0-9A-Fa-f]{6}).*/\1/p')
    [[ -n $colour && $colour != "#000000" ]]
}
top="$DESKTOP_DIR/top"
make_store "$top" "$H" 0 600
LAUNCHER_ENV="SWAYSOCK=$socket" start_launcher "$top"
hidden_on_bar() { over_bar 700 0 && over_bar 700 2 && ! over_bar 700 4 && bare 700 $((B + 2)); }
desktop_wait_until 10 hidden_on_bar || fail_with_shot "docked at the top: not hidden leaving its strip on the bar"
screenshot "$shots/launcher-sway-workarea-top-hidden.png"
xdotool mousemove 700 1
shown_over_bar() { over_bar 700 10 && covered 700 $((H - 4)) && bare 700 $((H + 4)); }
desktop_wait_until 10 shown_over_bar || fail_with_shot "docked at the top: a touch of the strip did not bring it out over the bar"
xdotool mousemove 900 600
desktop_wait_until 10 hidden_on_bar || fail_with_shot "docked at the top: not hidden again after the pointer left"
stop_launcher
echo "launcher on sway: snapped onto the work area below sway's bar (${B} high), stayed there and stored that place; docked at the top over the bar"
