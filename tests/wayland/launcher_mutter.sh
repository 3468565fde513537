#!/usr/bin/env bash
# GNOME's compositor (mutter, no layer shell): the launcher runs through
# XWayland, docked at the right edge. Moving the pointer from the launcher
# onto a native Wayland window gives the launcher's X window a leave, but
# XWayland then stops following the pointer: a pointer query keeps
# answering the last position over the launcher. The launcher must hide
# all the same, come back on a touch of its strip, stay while the pointer
# rests on it, and hide again on the next leave. The pointer is mutter's
# own, moved through its remote-desktop interface.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
DESKTOP_WM=mutter desktop_start
unset QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland
W=$DESKTOP_SCREEN_WIDTH
H=600
TOP=200

# A native Wayland window in the middle of the screen, which says where the
# pointer is over it.
native_log="$DESKTOP_DIR/native.log"
run_tracked stdbuf -oL weston-eventdemo --width=1400 --height=900 --log-motion >"$native_log" 2>&1
native_has_pointer() {
    local before=$1
    (($(grep -c '^motion' "$native_log") > before))
}

folder="$DESKTOP_DIR/mutter"
make_store "$folder" "$H" "$TOP" $((W - LAUNCHER_W))
sqlite3 "$folder/data.db" "insert into 分类 values(1, '工具', 1);"
desktop_mutter_pointer_to $((W / 2)) $((H / 2))
run_tavrin "$folder"
id=$(wait_for_window Tavrin 30) || desktop_fail "no launcher window on XWayland; log: $(cat "$folder/tavrin.log")"
docked="$((W - LAUNCHER_W)) $TOP $LAUNCHER_W $H"
hidden="$((W - 4)) $TOP $LAUNCHER_W $H"
expect_geometry "$id" "$hidden" "docked at the right edge with the pointer away, the launcher hides" 10

for round in 1 2; do
    desktop_mutter_pointer_to $((W - 2)) $((TOP + 300))
    expect_geometry "$id" "$docked" "round $round: a touch of the strip brings the launcher out"
    desktop_mutter_pointer_to $((W - 60)) $((TOP + 300))
    expect_geometry_holds "$id" "$docked" "round $round: the pointer rests on the launcher"

    motions=$(grep -c '^motion' "$native_log" || true)
    desktop_mutter_pointer_to $((W / 2)) $((TOP + 300))
    desktop_wait_until 10 native_has_pointer "$motions" || desktop_fail "round $round: the native window got no pointer: $(cat -v "$native_log" | tail -n5)"
    desktop_log "round $round, pointer over the native window; X11 pointer query: $(xdotool getmouselocation)"
    expect_geometry "$id" "$hidden" "round $round: the pointer left onto a native Wayland window, the launcher hides"
done
[[ ! -s $folder/tavrin.log ]] || desktop_fail "the launcher complained: $(cat "$folder/tavrin.log")"
echo "launcher_mutter: ok"
