# Starting and stopping the launcher as a client of the sway test desktop
# (or KWin's or phoc's, which run their clients the same way). Sourced
# after tests/desktop/desktop.sh.
#
#   start_launcher FOLDER     starts it as sway's user in FOLDER (its HOME
#                             too, so that nothing of the real one is read),
#                             with LAUNCHER_ENV ("NAME=value ...") added to
#                             its environment; its output goes to LOG
#                             (FOLDER/tavrin.out), its pid to LAUNCHER_PID
#   stop_launcher             ends it
#   launcher_ended            whether it has ended
#   covered X Y / bare X Y    whether that pixel of the X screen (the
#                             compositor's output) shows something other
#                             than its background (DESKTOP_BACKGROUND,
#                             sway's grey when unset), or only the
#                             background
#   drag X1 Y1 X2 Y2 STEPS    presses the left button at X1 Y1, walks the
#                             pointer to X2 Y2 in STEPS steps, lets go
#   start_user_bus            starts a session bus of sway's user, as its
#                             session would have; BUS is its address
#   on_bus COMMAND...         runs a client of the desktop on that bus
#   expect_points WHAT SHOT COVERED_POINT BARE_POINT...
#                             waits until the pixel at COVERED_POINT ("X Y")
#                             shows a window and each BARE_POINT the
#                             background; keeps the screen as
#                             $SHOT_PREFIX-SHOT.png (none for SHOT -), and
#                             as $SHOT_PREFIX-failure.png when the wait fails

LOG=""
start_launcher() {
    local folder=$1
    chown -R "$SWAY_USER" "$folder"
    LOG="$folder/tavrin.out"
    SWAY_CLIENT_ENV="HOME=$folder ${LAUNCHER_ENV:-}" as_sway_user --exec bash -c 'cd "$1" && exec "$2"' _ "$folder" "$TAVRIN_BIN" \
        >"$LOG" 2>&1 &
    LAUNCHER_PID=$!
    desktop_track "$LAUNCHER_PID"
}
stop_launcher() {
    kill "$LAUNCHER_PID" 2>/dev/null || true
    desktop_reap "$LAUNCHER_PID"
}
launcher_ended() { ! kill -0 "$LAUNCHER_PID" 2>/dev/null; }

covered() {
    local colour
    colour=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n 2p | sed -nE 's/.*(#[0-9A-Fa-f]{6}).*/\1/p')
    [[ -n $colour && $colour != "${DESKTOP_BACKGROUND:-#3F3F3F}" ]]
}
bare() { ! covered "$@"; }
drag() {
    local i
    xdotool mousemove "$1" "$2"
    xdotool mousedown 1
    for ((i = 1; i <= $5; i++)); do
        xdotool mousemove $(($1 + ($3 - $1) * i / $5)) $(($2 + ($4 - $2) * i / $5))
        sleep 0.03
    done
    xdotool mouseup 1
}

SHOT_PREFIX=""
points_are() {
    local point
    covered $1 || return 1
    shift
    for point in "$@"; do bare $point || return 1; done
}
expect_points() {
    local what=$1 shot=$2 covered_point=$3 shots
    shift 3
    shots=$(screenshots_dir)
    desktop_wait_until 10 points_are "$covered_point" "$@" || {
        import -window root "$shots/$SHOT_PREFIX-failure.png" 2>/dev/null || true
        desktop_fail "$what: expected a window at $covered_point and nothing at $* (tavrin said: $(grep -v '^\[' "$LOG" 2>/dev/null))"
    }
    [[ $shot == - ]] || screenshot "$shots/$SHOT_PREFIX-$shot.png"
    echo "$SHOT_PREFIX: $what" >&2
}

BUS=""
start_user_bus() {
    local bus
    bus=$(as_sway_user dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
        desktop_fail "no session bus for sway's user"
    BUS=$(sed -n 1p <<<"$bus")
    desktop_track "$(sed -n 2p <<<"$bus")"
}
on_bus() { SWAY_CLIENT_ENV="DBUS_SESSION_BUS_ADDRESS=$BUS" as_sway_user "$@"; }

# layer_requests: the layer-shell requests the launcher made, from its
# Wayland protocol log (LAUNCHER_ENV="WAYLAND_DEBUG=client"). libwayland
# writes an object as interface@id up to 1.22 and interface#id from 1.23
# (Debian 13), where a queue's name in braces may come before the arrow.
layer_requests() {
    grep -oE -- '-> zwlr_layer_(shell|surface)_v1[@#][0-9]+\.[a-z_]+\([^)]*\)' "$LOG" | sed -E 's/^-> //; s/[@#][0-9]+//'
}
