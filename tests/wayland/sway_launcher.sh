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
