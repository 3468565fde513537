#!/usr/bin/env bash
# The tray icon of the launcher native on sway, for a Wayland panel that
# speaks StatusNotifierItem (waybar, KDE's and GNOME's panels): a stub
# StatusNotifierWatcher on a session bus of sway's user. The launcher's
# item registers, titled "Tavrin", with its menu (显示, 隐藏, -, 退出); the
# tray counts as there, so the minimise button hides the window (its layer
# surface goes); 显示 picked in the item's menu (as the panel shows it)
# brings it back, 隐藏 hides it, and a click on the icon (the item's
# activation: the launcher's own menu cannot open at the pointer there)
# brings it back.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
source "$TAVRIN_SOURCE_DIR/tests/wayland/sway_launcher.sh"
DESKTOP_SCREEN_WIDTH=1280 DESKTOP_SCREEN_HEIGHT=800 DESKTOP_WM=sway desktop_start

start_user_bus
STATUS_NOTIFIER=(/usr/bin/python3 "$TAVRIN_SOURCE_DIR/tests/desktop/status_notifier.py")

items="$DESKTOP_DIR/items.log"
: >"$items"
chown "$SWAY_USER" "$items"
on_bus "${STATUS_NOTIFIER[@]}" watch "$items" >"$DESKTOP_DIR/watcher.log" 2>&1 &
desktop_track $!
watcher_running() {
    on_bus dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher | grep -q 'boolean true'
}
desktop_wait_until 10 watcher_running || desktop_fail "the stub StatusNotifierWatcher did not start: $(cat "$DESKTOP_DIR/watcher.log")"

H=400
TOP=150
LEFT=300
folder="$DESKTOP_DIR/tray"
make_store "$folder" "$H" "$TOP" "$LEFT"
xdotool mousemove 900 700
LAUNCHER_ENV="DBUS_SESSION_BUS_ADDRESS=$BUS" start_launcher "$folder"
inside="$((LEFT + 80)) $((TOP + 200))"
desktop_wait_until 20 covered $inside || desktop_fail "the launcher is not drawn (it said: $(cat "$LOG"))"

desktop_wait_until 15 test -s "$items" || desktop_fail "no StatusNotifierItem registered (the launcher said: $(cat "$LOG"))"
read -r service path <"$items"
description=$(on_bus "${STATUS_NOTIFIER[@]}" describe "$service" "$path") ||
    desktop_fail "the item $service $path does not answer"
desktop_log "item $service $path: $(tr '\n' ';' <<<"$description")"
grep -qx 'Title=Tavrin' <<<"$description" || desktop_fail "the item's title is not Tavrin"
[[ $(grep '^item=' <<<"$description" | sed 's/^item=//' | tr '\n' ';') == "显示;隐藏;-;退出;" ]] ||
    desktop_fail "the item's menu is not 显示, 隐藏, -, 退出"

# The minimise button: window (93 + 14, 6), 28 x 15.
xdotool mousemove $((LEFT + 93 + 14 + 14)) $((TOP + 6 + 7)) click 1
desktop_wait_until 10 bare $inside || desktop_fail "the minimise button did not hide the window"
launcher_ended && desktop_fail "the launcher ended"
on_bus "${STATUS_NOTIFIER[@]}" click "$service" "$path" 显示 || desktop_fail "the item's menu took no click"
desktop_wait_until 10 covered $inside || desktop_fail "显示 in the item's menu did not bring the window back"
launcher_ended && desktop_fail "the launcher ended"

# Hidden again from the item's menu; a click on the icon (the item's
# activation) brings it back.
on_bus "${STATUS_NOTIFIER[@]}" click "$service" "$path" 隐藏 || desktop_fail "the item's menu took no click"
desktop_wait_until 10 bare $inside || desktop_fail "隐藏 in the item's menu did not hide the window"
on_bus dbus-send --session --print-reply --dest="$service" "$path" org.kde.StatusNotifierItem.Activate int32:600 int32:400 ||
    desktop_fail "the item took no activation"
desktop_wait_until 10 covered $inside || desktop_fail "a click on the icon did not bring the window back"
launcher_ended && desktop_fail "the launcher ended"
echo "tray_sway: ok"
