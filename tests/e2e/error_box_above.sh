#!/usr/bin/env bash
# The error box opens above the launcher, transient for it, whether the
# launcher stays on top or not. Started with stay-on-top on (n3 = 1), the
# launcher cannot write data.db while another process holds an exclusive
# transaction on it: "退出时保存位置" (launcher on top), "窗口置顶" (the
# launcher drops back among ordinary windows) and "退出" with the
# save-position switch on (launcher among ordinary windows) each open the
# error box. Each time the box must be mapped, name the launcher in
# WM_TRANSIENT_FOR, stand above it in the stacking order, and show its own
# background, not the launcher, where the two overlap. Answered, the box
# hands the keyboard focus back to the launcher.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
desktop_start
shots=$(screenshots_dir)

H=673
LEFT=800
TOP=300

folder="$DESKTOP_DIR/error-box"
make_store "$folder" "$H" "$TOP" "$LEFT"
sqlite3 "$folder/data.db" "update 设置 set n3 = 1;"

state_has() { [[ $(net_wm_state "$id") == *"$1"* ]]; }
state_lacks() { [[ $(net_wm_state "$id") != *"$1"* ]]; }

launcher_has_focus() { (($(xdotool getwindowfocus) == id)); }

box_above_launcher() {
    local box_rank launcher_rank
    box_rank=$(stacking_rank "$box") && launcher_rank=$(stacking_rank "$id") && ((box_rank > launcher_rank))
}

transient_for() {
    xprop -id "$1" WM_TRANSIENT_FOR | sed -nE 's/.*window id # (0x[0-9a-fA-F]+).*/\1/p'
}

# share_of_colour PNG W H X Y COLOUR: the share (0..1) of the pixels of the
# rectangle that have exactly COLOUR.
share_of_colour() {
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fill black +opaque "$6" -fill white -opaque "$6" \
        -colorspace Gray -format '%[fx:mean]' info:
}

# pixel_of PNG X Y: "rgb(r,g,b)" of one point of a screenshot.
pixel_of() {
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 -format 'rgb(%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)])' info:
}

run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map"
expect_geometry "$id" "$LEFT $TOP $LAUNCHER_W $H" "start at the saved position"
desktop_wait_until 5 state_has _NET_WM_STATE_ABOVE || desktop_fail "n3 = 1 did not set ABOVE: $(net_wm_state "$id")"
before="$DESKTOP_DIR/before.png"
screenshot "$before"

# Another process holds an exclusive transaction: every write of the
# launcher fails with "database is locked".
lock_store "$folder/data.db"

# expect_box_above WHAT: the error box that WHAT opened stands above the
# launcher; dismissed with Return.
expect_box_above() {
    local what=$1 shot="$shots/error-box-$2.png"
    # After the write's wait for the lock, which is held all along.
    desktop_wait_until 30 box_is_open || desktop_fail "$what opened no error box"
    box=$(box_window)
    xwininfo -id "$box" | grep -q 'Map State: IsViewable' || desktop_fail "$what: the box is not mapped"
    [[ $(transient_for "$box") ]] || desktop_fail "$what: the box has no WM_TRANSIENT_FOR"
    (($(transient_for "$box") == id)) ||
        desktop_fail "$what: the box is transient for $(transient_for "$box"), not the launcher $(printf 0x%x "$id")"
    desktop_wait_until 5 box_above_launcher || {
        screenshot "$shot"
        desktop_fail "$what: the box is below the launcher: box $box, launcher $id," \
            "stacking $(xprop -root _NET_CLIENT_LIST_STACKING); see $shot"
    }

    # Where box and launcher overlap, the screen shows the box's own
    # background colour, which the launcher does not have there; the colour
    # is read from a point of the box beside the launcher.
    local bx by bw bh lx ly lw lh ox oy ow oh colour sample_x share before_share
    read -r bx by bw bh < <(win_geometry "$box")
    read -r lx ly lw lh < <(win_geometry "$id")
    ox=$((bx > lx ? bx : lx))
    oy=$((by > ly ? by : ly))
    ow=$(((bx + bw < lx + lw ? bx + bw : lx + lw) - ox))
    oh=$(((by + bh < ly + lh ? by + bh : ly + lh) - oy))
    ((ow > 20 && oh > 20)) || desktop_fail "$what: the box at $bx $by $bw $bh hardly overlaps the launcher at $lx $ly $lw $lh"
    if ((bx + 4 < lx)); then sample_x=$((bx + 2)); else sample_x=$((bx + bw - 3)); fi
    ((sample_x < lx || sample_x >= lx + lw)) || desktop_fail "$what: the box at $bx $by $bw $bh has no part beside the launcher"
    screenshot "$shot"
    colour=$(pixel_of "$shot" "$sample_x" $((by + bh / 2)))
    share=$(share_of_colour "$shot" "$ow" "$oh" "$ox" "$oy" "$colour")
    before_share=$(share_of_colour "$before" "$ow" "$oh" "$ox" "$oy" "$colour")
    desktop_log "$what: box $bx $by $bw $bh, overlap ${ow}x${oh}+${ox}+${oy}, $colour covers $share (before the box: $before_share)"
    awk -v s="$share" -v b="$before_share" 'BEGIN { exit !(s >= 0.5 && b < 0.2) }' ||
        desktop_fail "$what: the launcher covers the box: $colour covers $share of the overlap (before the box: $before_share); see $shot"

    xdotool key --clearmodifiers Return
    desktop_wait_until 10 box_is_gone || desktop_fail "$what: the box did not close on Return"
    # The keyboard comes back to the launcher. (Left without focus, the
    # program would notice late and close a menu opened meanwhile.)
    desktop_wait_until 10 launcher_has_focus ||
        desktop_fail "$what: the keyboard focus is on $(xdotool getwindowfocus), not back on the launcher $id"
}

# On top: 退出时保存位置.
choose_context_item $CONTEXT_ITEM_SAVE_POSITION
expect_box_above "退出时保存位置 with the launcher on top" save-position-on-top
state_has _NET_WM_STATE_ABOVE || desktop_fail "the launcher lost ABOVE: $(net_wm_state "$id")"

# 窗口置顶 takes the launcher off the top, then fails to store it.
choose_context_item $CONTEXT_ITEM_STAY_ON_TOP
expect_box_above "窗口置顶 turned off" stay-on-top-off
state_lacks _NET_WM_STATE_ABOVE || desktop_fail "the launcher is still ABOVE: $(net_wm_state "$id")"

# 退出 with the save-position switch on cannot store the position: the
# box, and the launcher stays.
choose_context_item $CONTEXT_ITEM_EXIT
expect_box_above "退出 with a locked store" exit-locked
kill -0 "$TAVRIN_PID" || desktop_fail "the launcher ended although it could not store its position"

# The store free again, 退出 ends the program.
kill "$LOCKER_PID"
desktop_reap "$LOCKER_PID"
choose_context_item $CONTEXT_ITEM_EXIT
expect_exit_code_0 "退出 with the store free"
echo "error_box_above: ok"
