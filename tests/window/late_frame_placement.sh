#!/usr/bin/env bash
# Runs the late-frame-placement test on a bare X server of the test
# desktop: the test itself plays the window manager.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
DESKTOP_WM=none desktop_start
"$LATE_FRAME_PLACEMENT_TEST"
