#!/usr/bin/env bash
# A Wayland session: weston (headless) with XWayland. Started with
# WAYLAND_DISPLAY set and no platform chosen, the launcher goes through
# XWayland (it places its own window, which Wayland does not let a client
# do) and shows its window at its size, and no error box.
# Where the window stands is up to weston's X window manager, which places
# X windows itself (see the README).
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
DESKTOP_WM=weston desktop_start
[[ -n ${WAYLAND_DISPLAY:-} ]] || desktop_fail "no Wayland display"
# As a Wayland session has it: no platform chosen for Qt.
unset QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland

H=640
folder="$DESKTOP_DIR/wayland"
make_store "$folder" "$H" 300 800
sqlite3 "$folder/data.db" "
    insert into 分类 values(1, '工具', 1);
    insert into 软件 values(1, '终端', '/usr/bin/xterm', '', '工具', 1);"

run_tavrin "$folder"
id=$(wait_for_window Tavrin 30) || desktop_fail "no launcher window on XWayland; log: $(cat "$folder/tavrin.log")"
window_viewable() { xwininfo -id "$id" | grep -q 'Map State: IsViewable'; }
desktop_wait_until 10 window_viewable || desktop_fail "the launcher window is not viewable"
read -r x y w h < <(win_geometry "$id")
desktop_log "launcher window on XWayland $DISPLAY: $x $y $w $h"
((w == LAUNCHER_W && h == H)) || desktop_fail "the launcher window is $w x $h, expected $LAUNCHER_W x $H"
kill -0 "$TAVRIN_PID" || desktop_fail "the launcher ended"
# Nothing else of the launcher on the screen: an error box would be.
others=$(xdotool search --onlyvisible --pid "$TAVRIN_PID" 2>/dev/null | grep -vx "$id" || true)
for window in $others; do
    read -r _ _ ow oh < <(win_geometry "$window")
    ((ow <= 48 && oh <= 48)) || desktop_fail "a second window of the launcher: $(xprop -id "$window" WM_NAME)"
done
[[ ! -s $folder/tavrin.log ]] || desktop_fail "the launcher complained: $(cat "$folder/tavrin.log")"
echo "wayland_xwayland: ok"
