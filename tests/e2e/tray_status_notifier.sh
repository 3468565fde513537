#!/usr/bin/env bash
# The tray icon on a desktop whose tray speaks StatusNotifierItem (KDE,
# GNOME's AppIndicator extension and many panels) and has no XEmbed tray:
# a stub StatusNotifierWatcher on the desktop's private session bus.
#
# Watcher first: the launcher's item registers, titled "Tavrin", with its
# menu (显示, 隐藏, -, 退出) exported on the bus; the tray counts as there,
# so the minimise button hides the window. Under an English locale the
# menu is Show, Hide, -, Exit.
# Watcher five seconds after the launcher (autostart often starts the
# launcher before the panel): the item still registers, and from then on
# the minimise button hides the window.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
DESKTOP_TRAY=later desktop_start
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || desktop_fail "the desktop has no session bus"
STATUS_NOTIFIER=(/usr/bin/python3 "$TAVRIN_SOURCE_DIR/tests/desktop/status_notifier.py")

H=673
TOP=300
LEFT=800
# The minimise button's middle: window (93 + 14, 6), 28 x 15.
MINIMISE_X=$((93 + 14 + 14))
MINIMISE_Y=$((6 + 7))

watcher_running() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher | grep -q 'boolean true'
}

# start_watcher LOG: the stub watcher, logging registrations to LOG.
start_watcher() {
    : >"$1"
    "${STATUS_NOTIFIER[@]}" watch "$1" >"$DESKTOP_DIR/watcher.log" 2>&1 &
    WATCHER_PID=$!
    desktop_track "$WATCHER_PID"
    desktop_wait_until 10 watcher_running || desktop_fail "the stub StatusNotifierWatcher did not start"
}

stop_watcher() {
    kill "$WATCHER_PID"
    desktop_reap "$WATCHER_PID"
}

window_mapped() { xwininfo -id "$id" | grep -q 'Map State: IsViewable'; }
window_unmapped() { ! window_mapped; }

# expect_item LOG WHAT [MENU]: an item registered with the watcher, with
# its title and menu (by default 显示, 隐藏, -, 退出).
expect_item() {
    local log=$1 what=$2 menu=${3:-显示;隐藏;-;退出} service path description
    desktop_wait_until 15 test -s "$log" || desktop_fail "$what: no StatusNotifierItem registered"
    read -r service path <"$log"
    description=$("${STATUS_NOTIFIER[@]}" describe "$service" "$path") ||
        desktop_fail "$what: the item $service $path does not answer"
    desktop_log "$what: item $service $path: $(tr '\n' ';' <<<"$description")"
    grep -qx 'Title=Tavrin' <<<"$description" || desktop_fail "$what: item title is not Tavrin"
    [[ $(grep '^item=' <<<"$description" | sed 's/^item=//' | tr '\n' ';') == "$menu;" ]] ||
        desktop_fail "$what: the item's menu is not $menu"
}

# minimise_hides: a click on the minimise button unmaps the window.
minimise_hides() {
    move_pointer $((LEFT + MINIMISE_X)) $((TOP + MINIMISE_Y))
    click 1
    desktop_wait_until 10 window_unmapped || desktop_fail "$1: the minimise button did not hide the window"
}

folder="$DESKTOP_DIR/sni"
make_store "$folder" "$H" "$TOP" "$LEFT"

# The watcher first.
start_watcher "$DESKTOP_DIR/items-first.log"
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map"
expect_item "$DESKTOP_DIR/items-first.log" "watcher first"
minimise_hides "watcher first"
kill "$TAVRIN_PID"
desktop_reap "$TAVRIN_PID"
stop_watcher

# In English.
start_watcher "$DESKTOP_DIR/items-english.log"
LANG=en_US.UTF-8 run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map (English)"
expect_item "$DESKTOP_DIR/items-english.log" "in English" "Show;Hide;-;Exit"
kill "$TAVRIN_PID"
desktop_reap "$TAVRIN_PID"
stop_watcher

# The launcher first; the watcher five seconds later.
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || desktop_fail "main window did not map (second start)"
sleep 5
start_watcher "$DESKTOP_DIR/items-later.log"
expect_item "$DESKTOP_DIR/items-later.log" "watcher later"
minimise_hides "watcher later"
echo "tray_status_notifier: ok"
