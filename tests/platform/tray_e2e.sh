#!/usr/bin/env bash
# The tray icon on a real desktop: Xvfb, openbox and trayer as tray host.
# The probe starts before the tray host, so its icon has to appear once the
# host comes up; then a single click, a double click and a right click are
# made on the icon and the probe's reports are checked.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"

PROBE=${TRAY_PROBE:?TRAY_PROBE must name the tray_probe program}
DESKTOP_TRAY=later desktop_start
out="$DESKTOP_DIR/probe.out"
: >"$out"

fail() {
    echo "--- probe output:" >&2
    cat "$out" >&2
    desktop_fail "$*"
}

# reports LINE: how often the probe has reported LINE.
reports() { grep -c -x -- "$1" "$out" || true; }
reported_times() { [[ $(reports "$1") -eq $2 ]]; }

"$PROBE" >"$out" 2>"$DESKTOP_DIR/probe.log" &
desktop_track $!
desktop_wait_until 10 grep -q '^started, tray available 0$' "$out" || fail "probe did not start without a tray"

desktop_start_tray
desktop_wait_until 10 grep -q '^tray available 1$' "$out" || fail "the tray host that came later was not noticed"

desktop_wait_until 10 tray_icon_geometry tray_probe || fail "the icon was not embedded in the tray"
read -r x y w h < <(tray_icon_geometry tray_probe)
cx=$((x + w / 2)) cy=$((y + h / 2))

# A single click: reported after the double-click time, then the probe opens the menu.
pointer_to "$cx" "$cy"
click 1
desktop_wait_until 10 reported_times click 1 || fail "single click"
desktop_wait_until 10 reported_times 'tray menu shown' 1 || fail "the single click did not open the menu"
xdotool key Escape

# A double click: reported as such, and no single click, not even once the
# double-click time has passed.
xdotool click --repeat 2 --delay 60 1
desktop_wait_until 10 reported_times 'double click' 1 || fail "double click"
holds_for 1000 reported_times click 1 || fail "a double click also gave a single click"

# The right button opens the menu once.
click 3
desktop_wait_until 10 reported_times 'tray menu shown' 2 || fail "right click did not open the menu"
holds_for 500 reported_times 'tray menu shown' 2 || fail "the right click opened the menu twice"

echo "tray test passed"
