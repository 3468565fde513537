#!/usr/bin/env bash
# Two edges of the launcher's start.
#
# Without any display to show on (DISPLAY unset or empty, no Qt platform
# chosen, with or without a Wayland socket named) the launcher ends at once
# with a non-zero exit code, one line on stderr saying that there is no X
# display, nothing on stdout, and leaves its folder empty: no data.db.
#
# A stored height that the window system cannot take is clamped, not
# refused: 0 and negative heights give a 1-pixel-high window, heights above
# 32767 a 32767-pixel-high one, at the stored place (so the settings row
# was read through) and with no error box in the way. The window docks
# and hides at the top edge with its clamped height.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
desktop_start

NO_DISPLAY_MESSAGE="tavrin: no X display to show the launcher on (DISPLAY is not set)"

# ---- no display ---------------------------------------------------------------
# Each case: a name, then the environment changes given to env (its -u
# options before its assignments).
no_display_cases=(
    "unset|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
    "empty|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="
    "wayland-only|-u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-0"
)
for case in "${no_display_cases[@]}"; do
    name=${case%%|*}
    read -ra changes <<<"${case#*|}"
    folder="$DESKTOP_DIR/no-display-$name"
    mkdir -p "$folder"
    start=$(ms_now)
    code=0
    (cd "$folder" && exec env "${changes[@]}" timeout 20 "$TAVRIN_BIN") \
        >"$DESKTOP_DIR/$name.out" 2>"$DESKTOP_DIR/$name.err" || code=$?
    took=$(($(ms_now) - start))
    ((code != 0)) || desktop_fail "no display ($name): exit code 0"
    ((code != 124)) || desktop_fail "no display ($name): still running after 20 s"
    ((code < 128)) || desktop_fail "no display ($name): ended by signal $((code - 128)): $(cat "$DESKTOP_DIR/$name.err")"
    ((took < 5000)) || desktop_fail "no display ($name): took $took ms to end"
    [[ $(cat "$DESKTOP_DIR/$name.err") == "$NO_DISPLAY_MESSAGE" && $(wc -l <"$DESKTOP_DIR/$name.err") == 1 ]] ||
        desktop_fail "no display ($name): stderr is '$(cat "$DESKTOP_DIR/$name.err")', expected the one line '$NO_DISPLAY_MESSAGE'"
    [[ ! -s $DESKTOP_DIR/$name.out ]] || desktop_fail "no display ($name): stdout has '$(cat "$DESKTOP_DIR/$name.out")'"
    [[ -z $(ls -A "$folder") ]] || desktop_fail "no display ($name): the folder holds $(ls -A "$folder" | tr '\n' ' ')"
    echo "startup_display_and_height: no display ($name): exit code $code after $took ms" >&2
done

# ---- heights out of the window system's range -------------------------------------
TOP=300
LEFT=500

# The launcher's main window: its dock-type window.
main_window() {
    local window
    for window in $(xdotool search --onlyvisible --classname tavrin 2>/dev/null); do
        if [[ $(net_wm_window_type "$window") == *_NET_WM_WINDOW_TYPE_DOCK* ]]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

# Stored height, then the height of the window.
for case in "0 1" "-5 1" "32767 32767" "32768 32767" "100000 32767"; do
    read -r stored_height height <<<"$case"
    folder="$DESKTOP_DIR/height$stored_height"
    make_store "$folder" "$stored_height" "$TOP" "$LEFT"
    run_tavrin "$folder"
    # An error box would come before the window and keep it unmapped.
    desktop_wait_until 20 main_window >/dev/null ||
        desktop_fail "height $stored_height: main window did not map: $(cat "$folder/tavrin.log")"
    id=$(main_window)
    expect_geometry "$id" "$LEFT $TOP $LAUNCHER_W $height" "height $stored_height"
    kill -0 "$TAVRIN_PID" || desktop_fail "height $stored_height: the launcher ended"
    stop_tavrin
done

# The clamped height is the window's own height: docked at the top, the
# 32767-pixel window slides up to leave its last three rows on the screen,
# and comes back down when the pointer touches them.
folder="$DESKTOP_DIR/tall-docked"
make_store "$folder" 100000 0 "$LEFT"
move_pointer 300 700
run_tavrin "$folder"
desktop_wait_until 20 main_window >/dev/null || desktop_fail "height 100000 at the top: main window did not map"
id=$(main_window)
expect_geometry "$id" "$LEFT $((3 - 32767)) $LAUNCHER_W 32767" "height 100000, hidden at the top"
move_pointer $((LEFT + 80)) 1
expect_geometry "$id" "$LEFT 0 $LAUNCHER_W 32767" "height 100000, shown from the top"
stop_tavrin
echo "startup_display_and_height: ok"
