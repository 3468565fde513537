# The test desktop: a virtual X screen with a window manager and a tray
# host, isolated from the user's own session. Sourced by the end-to-end
# scripts:
#
#   source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
#   desktop_start            # DISPLAY, HOME, XDG_* point into a fresh desktop
#   run_tavrin "$folder"     # starts $TAVRIN_BIN there; TAVRIN_PID
#   id=$(wait_for_window Tavrin)
#   read -r x y w h < <(win_geometry "$id")
#   desktop_stop             # also runs on exit
#
# With DESKTOP_TRAY=later, desktop_start leaves out the tray panel and
# desktop_start_tray starts it when the script wants (a program that must
# notice a tray host coming up after it). With DESKTOP_WM=none the desktop
# is the X server and the session bus alone: the script (or the program it
# runs) plays the window manager itself. DESKTOP_WM=icewm or xfwm4 runs that
# window manager in place of openbox. With DESKTOP_WM=weston the desktop
# is a Wayland session instead: weston's headless backend with XWayland
# (WAYLAND_DISPLAY and DISPLAY both set), no tray; DESKTOP_WM=mutter the
# same with GNOME's compositor. With DESKTOP_WM=sway it
# is sway (a wlr layer-shell compositor) on its X11 backend inside Xvfb:
# sway hands the Xvfb pointer and keyboard, which xdotool drives on
# DISPLAY, to its Wayland clients; SWAY_RUNTIME_DIR and WAYLAND_DISPLAY
# name its socket, and as_sway_user runs a client as sway's own user
# (sway refuses to run as root). No tray; no XWayland unless
# DESKTOP_SWAY_XWAYLAND=yes (then SWAY_X_DISPLAY names its display). With
# DESKTOP_SWAY_OUTPUTS=2 sway opens two outputs, each half the screen's
# width: two X11 windows, both at the screen's top-left corner until the
# script moves them apart. With DESKTOP_WM=kwin it is KDE's compositor
# (kwin_wayland, also a layer-shell compositor) the same way: its nested X11
# backend inside Xvfb, one output the screen's size, run as sway's user
# with SWAY_RUNTIME_DIR and WAYLAND_DISPLAY naming its socket, so that
# as_sway_user serves its clients too; XWayland only with
# DESKTOP_KWIN_XWAYLAND=yes (then KWIN_X_DISPLAY names its display).
# DESKTOP_WM=phoc is the same desktop with Phosh's compositor phoc (also
# wlroots with the layer shell) in place of sway: one output, no XWayland;
# SWAY_RUNTIME_DIR, WAYLAND_DISPLAY and as_sway_user serve it as they do
# sway. DESKTOP_WM=labwc is the same with labwc (a stacking wlroots
# compositor with the layer shell). DESKTOP_BACKGROUND is what the Wayland
# compositor on Xvfb draws where no surface is (sway: #3F3F3F; KWin, phoc
# and labwc: #000000).
#
# Screen: 1920 x 1080 x 24. A tray panel (trayer) along the bottom edge
# reserves DESKTOP_PANEL_HEIGHT pixels, so the work area is
# 0,0 1920 x (1080 - DESKTOP_PANEL_HEIGHT).

DESKTOP_SCREEN_WIDTH=${DESKTOP_SCREEN_WIDTH:-1920}
DESKTOP_SCREEN_HEIGHT=${DESKTOP_SCREEN_HEIGHT:-1080}
DESKTOP_PANEL_HEIGHT=24
DESKTOP_PIDS=()
DESKTOP_DIR=""
TAVRIN_PID=""

desktop_log() {
    echo "desktop: $*" >&2
}

desktop_fail() {
    desktop_log "$*"
    local log
    for log in "$DESKTOP_DIR"/*.log; do
        [[ -s $log ]] && sed "s|^|$(basename "$log"): |" "$log" >&2
    done
    exit 1
}

# desktop_wait_until TIMEOUT_SECONDS COMMAND...: polls every 20 ms.
desktop_wait_until() {
    local timeout=$1
    shift
    local deadline=$((SECONDS + timeout))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.02
    done
}

desktop_track() {
    DESKTOP_PIDS+=("$1")
}

desktop_start() {
    for tool in Xvfb trayer xdotool xprop xwininfo; do
        command -v "$tool" >/dev/null || desktop_fail "$tool is not installed"
    done
    DESKTOP_DIR=$(mktemp -d /tmp/tavrin-desktop.XXXXXX)
    export HOME="$DESKTOP_DIR/home"
    export XDG_RUNTIME_DIR="$DESKTOP_DIR/runtime"
    export XDG_CONFIG_HOME="$DESKTOP_DIR/config"
    export XDG_CACHE_HOME="$DESKTOP_DIR/cache"
    export XDG_DATA_HOME="$DESKTOP_DIR/data"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    # Nothing of the caller's session, nor of another test's desktop: the
    # session bus is the desktop's own or none.
    unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
    # The launcher's texts as written, which the scripts look for, whatever
    # the caller's locale (a script may choose another language).
    export LANG=C.UTF-8
    unset LC_ALL LC_MESSAGES
    export QT_QPA_PLATFORM=xcb
    trap desktop_stop EXIT

    # Several desktops may start at once on this machine; a display number
    # taken twice makes one server give up. Start again when that happens.
    local attempt
    for attempt in 1 2 3 4; do
        if desktop_try_start; then
            desktop_log "running on $DISPLAY, work area $(desktop_work_area)${DESKTOP_TRAY:+, tray $DESKTOP_TRAY}${DESKTOP_WM:+, window manager $DESKTOP_WM}"
            return 0
        fi
        desktop_log "attempt $attempt failed: $DESKTOP_FAILURE"
        desktop_stop_processes
        sleep 0.5
    done
    desktop_fail "could not start the desktop: $DESKTOP_FAILURE"
}

# One attempt at the X server, bus, window manager and tray panel; sets
# DESKTOP_FAILURE and returns 1 when a part does not come up.
desktop_try_start() {
    [[ ${DESKTOP_WM:-} == weston ]] && { desktop_try_start_weston; return; }
    [[ ${DESKTOP_WM:-} == mutter ]] && { desktop_try_start_mutter; return; }
    local display_file="$DESKTOP_DIR/display.$RANDOM" access=()
    # sway and phoc connect to the X server as another user, and find the
    # atoms made before they start (desktop_make_x11_backend_atoms). KWin
    # connects as another user too.
    [[ ${DESKTOP_WM:-} == sway || ${DESKTOP_WM:-} == phoc || ${DESKTOP_WM:-} == labwc ]] && access=(-ac -noreset)
    [[ ${DESKTOP_WM:-} == kwin ]] && access=(-ac)
    Xvfb -displayfd 3 -screen 0 "${DESKTOP_SCREEN_WIDTH}x${DESKTOP_SCREEN_HEIGHT}x24" -nolisten tcp "${access[@]}" \
        3>"$display_file" >"$DESKTOP_DIR/xvfb.log" 2>&1 &
    local xvfb=$!
    desktop_track $xvfb
    desktop_wait_until 10 grep -q '^[0-9][0-9]*$' "$display_file" || { DESKTOP_FAILURE="Xvfb did not start"; return 1; }
    export DISPLAY=":$(head -n1 "$display_file")"
    desktop_wait_until 10 xprop -root _NET_NOTHING || { DESKTOP_FAILURE="display $DISPLAY does not answer"; return 1; }
    sleep 0.1
    kill -0 $xvfb 2>/dev/null || { DESKTOP_FAILURE="Xvfb on $DISPLAY gave up"; return 1; }

    if command -v dbus-daemon >/dev/null; then
        local bus
        bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null) || bus=""
        if [[ -n $bus ]]; then
            export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
            desktop_track "$(sed -n 2p <<<"$bus")"
        fi
    fi

    [[ ${DESKTOP_WM:-} == none ]] && return 0
    case ${DESKTOP_WM:-openbox} in
    openbox) desktop_try_start_openbox || return 1 ;;
    sway) desktop_try_start_sway; return ;;
    kwin) desktop_try_start_kwin; return ;;
    phoc) desktop_try_start_phoc; return ;;
    labwc) desktop_try_start_labwc; return ;;
    icewm) desktop_try_start_icewm || return 1 ;;
    xfwm4) desktop_try_start_xfwm4 || return 1 ;;
    *) DESKTOP_FAILURE="unknown window manager $DESKTOP_WM"; return 1 ;;
    esac

    [[ ${DESKTOP_TRAY:-} == later ]] && return 0
    desktop_try_start_tray
}

desktop_try_start_openbox() {
    mkdir -p "$XDG_CONFIG_HOME/openbox"
    cat >"$XDG_CONFIG_HOME/openbox/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
    openbox --config-file "$XDG_CONFIG_HOME/openbox/rc.xml" >"$DESKTOP_DIR/openbox.log" 2>&1 &
    desktop_track $!
    desktop_wait_until 30 desktop_has_window_manager || { DESKTOP_FAILURE="openbox did not start: $(tail -n1 "$DESKTOP_DIR/openbox.log")"; return 1; }
}

# IceWM without its task bar (which would reserve a strip of its own), one
# workspace, and without its address bar's key, Ctrl+Alt+Space, which is
# the launcher's own shortcut (held by IceWM, the launcher would show its
# "taken" notice, a second window named Tavrin).
desktop_try_start_icewm() {
    command -v icewm >/dev/null || { DESKTOP_FAILURE="icewm is not installed"; return 1; }
    export ICEWM_PRIVCFG="$XDG_CONFIG_HOME/icewm"
    mkdir -p "$ICEWM_PRIVCFG"
    cat >"$ICEWM_PRIVCFG/preferences" <<'PREFS'
ShowTaskBar=0
WorkspaceNames=" 1 "
ClickToFocus=1
FocusOnMap=1
KeySysAddressBar=""
PREFS
    icewm >"$DESKTOP_DIR/icewm.log" 2>&1 &
    desktop_track $!
    desktop_wait_until 30 desktop_has_window_manager || { DESKTOP_FAILURE="icewm did not start: $(tail -n1 "$DESKTOP_DIR/icewm.log")"; return 1; }
}

# xfwm4 without its compositor and without a session manager.
desktop_try_start_xfwm4() {
    command -v xfwm4 >/dev/null || { DESKTOP_FAILURE="xfwm4 is not installed"; return 1; }
    xfwm4 --compositor=off --sm-client-disable >"$DESKTOP_DIR/xfwm4.log" 2>&1 &
    desktop_track $!
    desktop_wait_until 30 desktop_has_window_manager || { DESKTOP_FAILURE="xfwm4 did not start: $(tail -n1 "$DESKTOP_DIR/xfwm4.log")"; return 1; }
}

# desktop_start_tray: the tray panel, for a desktop started with
# DESKTOP_TRAY=later.
desktop_start_tray() {
    desktop_try_start_tray || desktop_fail "$DESKTOP_FAILURE"
}

desktop_try_start_tray() {
    trayer --SetDockType true --SetPartialStrut true --edge bottom --align right \
        --widthtype pixel --width 200 --heighttype pixel --height "$DESKTOP_PANEL_HEIGHT" \
        --transparent false --tint 0x404040 --expand true >"$DESKTOP_DIR/trayer.log" 2>&1 &
    desktop_track $!
    desktop_wait_until 30 desktop_work_area_is_reduced || { DESKTOP_FAILURE="trayer did not reserve its strip"; return 1; }
    return 0
}

# One attempt at a headless weston with XWayland. weston names the X
# display it listens on in its log; XWayland itself starts with the first
# X client.
desktop_try_start_weston() {
    command -v weston >/dev/null || { DESKTOP_FAILURE="weston is not installed"; return 1; }
    local socket="wayland-tavrin-$$-$RANDOM" log="$DESKTOP_DIR/weston.log"
    weston --backend=headless-backend.so --xwayland --socket="$socket" --idle-time=0 \
        --width="$DESKTOP_SCREEN_WIDTH" --height="$DESKTOP_SCREEN_HEIGHT" >"$log" 2>&1 &
    desktop_track $!
    desktop_wait_until 20 grep -q 'xserver listening on display' "$log" ||
        { DESKTOP_FAILURE="weston did not start XWayland: $(tail -n1 "$log")"; return 1; }
    export WAYLAND_DISPLAY="$socket"
    export DISPLAY=$(sed -nE 's/.*xserver listening on display (:[0-9]+).*/\1/p' "$log" | head -n1)
    desktop_wait_until 20 xprop -root _NET_NOTHING || { DESKTOP_FAILURE="XWayland on $DISPLAY does not answer"; return 1; }
}

# One attempt at GNOME's compositor: mutter's headless backend with one
# virtual monitor of the screen's size, its own session bus and XWayland
# (WAYLAND_DISPLAY, DISPLAY and the XAUTHORITY mutter writes for it); no
# layer shell, no tray. desktop_mutter_pointer_to moves the compositor's
# pointer (xdotool's moves would reach the X windows alone).
desktop_try_start_mutter() {
    command -v mutter >/dev/null || { DESKTOP_FAILURE="mutter is not installed"; return 1; }
    # mutter makes XWayland's socket only in a folder anyone may write in,
    # as the X servers make it.
    mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix 2>/dev/null
    local bus socket="wayland-tavrin-$$-$RANDOM" log="$DESKTOP_DIR/mutter.log"
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null) ||
        { DESKTOP_FAILURE="no session bus for mutter"; return 1; }
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    desktop_track "$(sed -n 2p <<<"$bus")"
    mutter --wayland --headless --wayland-display="$socket" \
        --virtual-monitor "${DESKTOP_SCREEN_WIDTH}x${DESKTOP_SCREEN_HEIGHT}" >"$log" 2>&1 &
    desktop_track $!
    desktop_wait_until 30 grep -q 'Using public X11 display' "$log" ||
        { DESKTOP_FAILURE="mutter did not start XWayland: $(grep -v WARNING "$log" | tail -n1)"; return 1; }
    export WAYLAND_DISPLAY="$socket"
    export DISPLAY=$(sed -nE 's/.*Using public X11 display (:[0-9]+).*/\1/p' "$log" | head -n1)
    local auth
    auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1)
    [[ -n $auth ]] && export XAUTHORITY=$auth
    desktop_wait_until 20 xprop -root _NET_SUPPORTING_WM_CHECK ||
        { DESKTOP_FAILURE="XWayland on $DISPLAY does not answer"; return 1; }
    mkfifo "$DESKTOP_DIR/mutter-pointer"
    /usr/bin/python3 "$TAVRIN_SOURCE_DIR/tests/desktop/mutter_pointer.py" "$DESKTOP_DIR/mutter-pointer" \
        >"$DESKTOP_DIR/mutter-pointer.log" 2>&1 &
    desktop_track $!
    # Held open here, so that the driver never reads the end of its commands.
    exec {DESKTOP_MUTTER_POINTER}<>"$DESKTOP_DIR/mutter-pointer"
    DESKTOP_MUTTER_MOVES=0
}

# desktop_mutter_pointer_to X Y: the pointer of the mutter desktop to X,Y;
# returns once mutter has taken the move.
desktop_mutter_pointer_to() {
    echo "to $1 $2" >&"$DESKTOP_MUTTER_POINTER"
    DESKTOP_MUTTER_MOVES=$((DESKTOP_MUTTER_MOVES + 1))
    desktop_wait_until 10 grep -qx "done $DESKTOP_MUTTER_MOVES" "$DESKTOP_DIR/mutter-pointer.log" ||
        desktop_fail "mutter did not move the pointer: $(tail -n3 "$DESKTOP_DIR/mutter-pointer.log")"
}

# One attempt at sway on the X server just started, as the user nobody,
# with a runtime folder of its own.
SWAY_USER=nobody
desktop_try_start_sway() {
    command -v sway >/dev/null || { DESKTOP_FAILURE="sway is not installed"; return 1; }
    desktop_make_compositor_runtime
    export DESKTOP_BACKGROUND="#3F3F3F"
    # Ordinary windows float at their own size, as on a stacking desktop.
    # With DESKTOP_SWAY_XWAYLAND=yes sway runs XWayland from the start and
    # writes its display name down: SWAY_X_DISPLAY.
    local xwayland='xwayland disable' outputs=${DESKTOP_SWAY_OUTPUTS:-1}
    [[ ${DESKTOP_SWAY_XWAYLAND:-} == yes ]] &&
        xwayland="xwayland force
exec echo \$DISPLAY >$SWAY_RUNTIME_DIR/x-display.part && mv $SWAY_RUNTIME_DIR/x-display.part $SWAY_RUNTIME_DIR/x-display"
    # DESKTOP_SWAY_CONFIG: more lines of sway's configuration (a bar, say).
    # The grey background drawn by swaybg: sway 1.7 drew it itself, later
    # releases leave the output black without it. A tiled picture, not
    # solid_color: swaybg draws a colour as one pixel that the compositor
    # stretches over the output, and wlroots 0.18 does it at a fractional
    # scale with a filter that darkens it towards the edges.
    convert -size 8x8 xc:"$DESKTOP_BACKGROUND" PNG24:"$DESKTOP_DIR/background.png" || {
        DESKTOP_FAILURE="no background picture for sway"
        return 1
    }
    chmod 644 "$DESKTOP_DIR/background.png"
    printf 'output * resolution %sx%s\noutput * bg %s tile\n%s\ndefault_border none\nfocus_follows_mouse no\nfor_window [title=".*"] floating enable\n%s\n' \
        $((DESKTOP_SCREEN_WIDTH / outputs)) "$DESKTOP_SCREEN_HEIGHT" "$DESKTOP_DIR/background.png" "$xwayland" "${DESKTOP_SWAY_CONFIG:-}" >"$DESKTOP_DIR/sway.config"
    chmod 644 "$DESKTOP_DIR/sway.config"
    desktop_make_x11_backend_atoms || return 1
    env -i DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$SWAY_RUNTIME_DIR" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
        WLR_X11_OUTPUTS="$outputs" \
        PATH=/usr/bin:/bin setpriv --reuid="$SWAY_USER" --regid=nogroup --clear-groups \
        sway -c "$DESKTOP_DIR/sway.config" >"$DESKTOP_DIR/sway.log" 2>&1 &
    desktop_track $!
    desktop_wait_until 20 desktop_sway_socket || { DESKTOP_FAILURE="sway did not start: $(tail -n1 "$DESKTOP_DIR/sway.log")"; return 1; }
    WAYLAND_DISPLAY=$(desktop_sway_socket)
    export WAYLAND_DISPLAY
    # Until sway draws its first frame its X11 window is black: a script
    # that reads a window off the screen (any pixel but sway's grey) would
    # take that for a window drawn there, and click before it is there.
    desktop_wait_until 20 desktop_sway_drawn || { DESKTOP_FAILURE="sway drew nothing"; return 1; }
    if [[ ${DESKTOP_SWAY_XWAYLAND:-} == yes ]]; then
        desktop_wait_until 20 grep -q '^:[0-9]' "$SWAY_RUNTIME_DIR/x-display" ||
            { DESKTOP_FAILURE="sway did not start XWayland: $(tail -n1 "$DESKTOP_DIR/sway.log")"; return 1; }
        SWAY_X_DISPLAY=$(head -n1 "$SWAY_RUNTIME_DIR/x-display")
        export SWAY_X_DISPLAY
    fi
}

# One attempt at KWin on the X server just started, as sway's user, with a
# runtime folder, home and session bus of its own (the desktop's bus is
# root's). Debian's kwin_wayland carries file capabilities, which some
# sandboxes refuse to run: a copy without them runs the same. QPainter
# compositing, no OpenGL; no lock screen, global shortcuts or activities.
desktop_try_start_kwin() {
    local kwin bus started
    kwin=$(command -v kwin_wayland) || { DESKTOP_FAILURE="kwin_wayland is not installed"; return 1; }
    chmod 711 "$DESKTOP_DIR"
    export SWAY_RUNTIME_DIR="$DESKTOP_DIR/kwin-runtime.$RANDOM"
    mkdir -m 700 "$SWAY_RUNTIME_DIR" "$SWAY_RUNTIME_DIR/home"
    chown "$SWAY_USER" "$SWAY_RUNTIME_DIR" "$SWAY_RUNTIME_DIR/home"
    cp "$kwin" "$DESKTOP_DIR/kwin_wayland"
    chmod 755 "$DESKTOP_DIR/kwin_wayland"
    bus=$(env -i XDG_RUNTIME_DIR="$SWAY_RUNTIME_DIR" HOME="$SWAY_RUNTIME_DIR/home" PATH=/usr/bin:/bin \
        setpriv --reuid="$SWAY_USER" --regid=nogroup --clear-groups \
        dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null) ||
        { DESKTOP_FAILURE="no session bus for kwin"; return 1; }
    desktop_track "$(sed -n 2p <<<"$bus")"
    # With DESKTOP_KWIN_XWAYLAND=yes KWin runs XWayland from the start and
    # the program it starts once XWayland is up writes the display's name
    # down (KWin would take the options of a command given inline as its
    # own). Its X clients run as sway's user too: XWayland takes no others.
    local xwayland=()
    if [[ ${DESKTOP_KWIN_XWAYLAND:-} == yes ]]; then
        printf '#!/bin/sh\necho "$DISPLAY" >%s/x-display.part && mv %s/x-display.part %s/x-display\n' \
            "$SWAY_RUNTIME_DIR" "$SWAY_RUNTIME_DIR" "$SWAY_RUNTIME_DIR" >"$DESKTOP_DIR/kwin-xwayland-up.sh"
        chmod 755 "$DESKTOP_DIR/kwin-xwayland-up.sh"
        xwayland=(--xwayland "$DESKTOP_DIR/kwin-xwayland-up.sh")
    fi
    started=$(date +%s%N)
    env -i DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$SWAY_RUNTIME_DIR" HOME="$SWAY_RUNTIME_DIR/home" \
        DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus")" KWIN_COMPOSE=Q PATH=/usr/bin:/bin \
        setpriv --reuid="$SWAY_USER" --regid=nogroup --clear-groups \
        "$DESKTOP_DIR/kwin_wayland" --x11-display "$DISPLAY" --width "$DESKTOP_SCREEN_WIDTH" \
        --height "$DESKTOP_SCREEN_HEIGHT" --socket wayland-tavrin --no-lockscreen --no-global-shortcuts \
        --no-kactivities "${xwayland[@]}" >"$DESKTOP_DIR/kwin.log" 2>&1 &
    desktop_track $!
    desktop_wait_until 30 desktop_kwin_shown || { DESKTOP_FAILURE="kwin did not start: $(tail -n1 "$DESKTOP_DIR/kwin.log")"; return 1; }
    export WAYLAND_DISPLAY=wayland-tavrin DESKTOP_BACKGROUND="#000000"
    if [[ ${DESKTOP_KWIN_XWAYLAND:-} == yes ]]; then
        desktop_wait_until 30 grep -q '^:[0-9]' "$SWAY_RUNTIME_DIR/x-display" ||
            { DESKTOP_FAILURE="kwin did not start XWayland: $(tail -n1 "$DESKTOP_DIR/kwin.log")"; return 1; }
        KWIN_X_DISPLAY=$(head -n1 "$SWAY_RUNTIME_DIR/x-display")
        export KWIN_X_DISPLAY
    fi
    desktop_log "kwin up in $((($(date +%s%N) - started) / 1000000)) ms"
}

# desktop_kwin_shown: KWin's socket is there and its output window is
# mapped on the X screen.
desktop_kwin_shown() {
    [[ -S $SWAY_RUNTIME_DIR/wayland-tavrin ]] &&
        xwininfo -root -children | grep -q '"KDE Wayland Compositor'
}

# desktop_make_compositor_runtime: SWAY_RUNTIME_DIR, a runtime folder of
# the compositor's own user (SWAY_USER), which the X server's user can
# reach into.
desktop_make_compositor_runtime() {
    chmod 711 "$DESKTOP_DIR"
    export SWAY_RUNTIME_DIR="$DESKTOP_DIR/sway-runtime.$RANDOM"
    mkdir -m 700 "$SWAY_RUNTIME_DIR"
    chown "$SWAY_USER" "$SWAY_RUNTIME_DIR"
}

# desktop_make_x11_backend_atoms: wlroots' X11 backend (sway's, phoc's)
# looks up its atoms (the close message's, the window title's) without
# making them: on a fresh X server nothing may have made them yet, and the
# backend would then take no close message for an output's window.
# A property of that name made and removed makes the atom; the X server
# keeps it (started with -noreset for these: no reset when its last client
# leaves).
desktop_make_x11_backend_atoms() {
    local atom
    for atom in WM_PROTOCOLS WM_DELETE_WINDOW _NET_WM_NAME UTF8_STRING; do
        xprop -root -f "$atom" 8s -set "$atom" made && xprop -root -remove "$atom" ||
            { DESKTOP_FAILURE="could not make the atom $atom"; return 1; }
    done
}

# One attempt at phoc on the X server just started, as sway's is made: the
# user nobody, a runtime folder of its own, wlroots' X11 backend drawing
# with pixman. One output of the screen's size, no XWayland. phoc draws
# black where no surface is, and has no setting for another colour.
desktop_try_start_phoc() {
    command -v phoc >/dev/null || { DESKTOP_FAILURE="phoc is not installed"; return 1; }
    desktop_make_compositor_runtime
    export DESKTOP_BACKGROUND="#000000"
    printf '[core]\nxwayland=false\n\n[output:X11-1]\nmode=%sx%s\n' \
        "$DESKTOP_SCREEN_WIDTH" "$DESKTOP_SCREEN_HEIGHT" >"$DESKTOP_DIR/phoc.ini"
    chmod 644 "$DESKTOP_DIR/phoc.ini"
    desktop_make_x11_backend_atoms || return 1
    # Xvfb's root is black too: a colour of its own there, which the output
    # window shows until phoc draws into it, tells the first frame apart
    # (desktop_phoc_drawn).
    xsetroot -solid "#FF00FF" || { DESKTOP_FAILURE="could not colour the root window"; return 1; }
    env -i DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$SWAY_RUNTIME_DIR" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
        PATH=/usr/bin:/bin setpriv --reuid="$SWAY_USER" --regid=nogroup --clear-groups \
        phoc -C "$DESKTOP_DIR/phoc.ini" >"$DESKTOP_DIR/phoc.log" 2>&1 &
    desktop_track $!
    desktop_wait_until 20 desktop_sway_socket || { DESKTOP_FAILURE="phoc did not start: $(tail -n1 "$DESKTOP_DIR/phoc.log")"; return 1; }
    WAYLAND_DISPLAY=$(desktop_sway_socket)
    export WAYLAND_DISPLAY
    desktop_wait_until 20 desktop_phoc_drawn || { DESKTOP_FAILURE="phoc drew nothing"; return 1; }
}

# One attempt at labwc (a stacking wlroots compositor with the layer shell,
# Raspberry Pi OS's desktop) on the X server just started, as phoc is run.
# Its own configuration folder: a click gives the focus, new windows in
# the middle. XWayland cannot be switched off; it starts only when an X
# client comes, and none does. One output: the backend's X11 window
# (1024x768 when made), resized to the screen, which wlroots passes on as
# a request for that mode. labwc has no background of its own (a program
# such as swaybg draws one): black shows where no surface is.
desktop_try_start_labwc() {
    command -v labwc >/dev/null || { DESKTOP_FAILURE="labwc is not installed"; return 1; }
    desktop_make_compositor_runtime
    export DESKTOP_BACKGROUND="#000000"
    local config="$DESKTOP_DIR/labwc"
    mkdir -p "$config"
    cat >"$config/rc.xml" <<'XML'
<?xml version="1.0"?>
<labwc_config>
  <focus><followMouse>no</followMouse><raiseOnFocus>no</raiseOnFocus></focus>
  <placement><policy>center</policy></placement>
</labwc_config>
XML
    chmod -R a+rX "$config"
    desktop_make_x11_backend_atoms || return 1
    xsetroot -solid "#FF00FF" || { DESKTOP_FAILURE="could not colour the root window"; return 1; }
    env -i DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$SWAY_RUNTIME_DIR" HOME="$SWAY_RUNTIME_DIR" WLR_BACKENDS=x11 \
        WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 PATH=/usr/bin:/bin \
        setpriv --reuid="$SWAY_USER" --regid=nogroup --clear-groups \
        labwc -C "$config" >"$DESKTOP_DIR/labwc.log" 2>&1 &
    desktop_track $!
    desktop_wait_until 20 desktop_sway_socket || { DESKTOP_FAILURE="labwc did not start: $(tail -n1 "$DESKTOP_DIR/labwc.log")"; return 1; }
    WAYLAND_DISPLAY=$(desktop_sway_socket)
    export WAYLAND_DISPLAY
    local output
    desktop_wait_until 20 desktop_labwc_output_window || { DESKTOP_FAILURE="labwc made no output window"; return 1; }
    output=$(desktop_labwc_output_window)
    xdotool windowsize "$output" "$DESKTOP_SCREEN_WIDTH" "$DESKTOP_SCREEN_HEIGHT" windowmove "$output" 0 0 ||
        { DESKTOP_FAILURE="could not size labwc's output window"; return 1; }
    desktop_wait_until 20 desktop_labwc_drawn || { DESKTOP_FAILURE="labwc drew nothing"; return 1; }
}

# desktop_labwc_output_window: the X11 window of labwc's output, printed
# (wlroots names it "wlroots - X11-1").
desktop_labwc_output_window() {
    xwininfo -root -children | sed -nE 's/^ +(0x[0-9a-f]+) "wlroots - .*/\1/p' | grep .
}

# desktop_labwc_drawn: labwc has drawn its output whole, at the screen's
# size: the bottom-right pixel shows its background, not the root window's
# colour. Like phoc's, its first frame waits for something to happen.
desktop_labwc_drawn() {
    DESKTOP_PHOC_NUDGES=$((DESKTOP_PHOC_NUDGES + 1))
    xdotool mousemove $((DESKTOP_PHOC_NUDGES % 2)) 0
    [[ $(import -window root -crop "1x1+$((DESKTOP_SCREEN_WIDTH - 1))+$((DESKTOP_SCREEN_HEIGHT - 1))" -depth 8 txt:- 2>/dev/null | sed -n 2p) == *"$DESKTOP_BACKGROUND"* ]]
}

# desktop_phoc_drawn: phoc has drawn its output whole. It draws its first
# frame only when something happens on the output: the pointer moves by a
# pixel each time this is asked.
DESKTOP_PHOC_NUDGES=0
desktop_phoc_drawn() {
    DESKTOP_PHOC_NUDGES=$((DESKTOP_PHOC_NUDGES + 1))
    xdotool mousemove $((DESKTOP_PHOC_NUDGES % 2)) 0
    desktop_sway_drawn
}

# desktop_sway_drawn: the screen's bottom-left pixel shows the compositor's
# background, DESKTOP_BACKGROUND (with two outputs, the background of the
# output whose window is on top there). Not the top-left one: a bar at the
# top (DESKTOP_SWAY_CONFIG) draws there, and would be taken for no frame.
desktop_sway_drawn() {
    [[ $(import -window root -crop "1x1+0+$((DESKTOP_SCREEN_HEIGHT - 1))" -depth 8 txt:- 2>/dev/null | sed -n 2p) == *"$DESKTOP_BACKGROUND"* ]]
}

desktop_sway_socket() {
    local socket
    for socket in "$SWAY_RUNTIME_DIR"/wayland-*; do
        [[ -S $socket ]] && { basename "$socket"; return 0; }
    done
    return 1
}

# as_sway_user [--exec] COMMAND...: runs a Wayland client of the sway
# desktop as sway's user, with nothing of this shell's environment but the
# session's (and SWAY_CLIENT_ENV). With --exec the shell becomes the
# client: for a client started in the background, whose $! must be its own
# pid.
as_sway_user() {
    local exec=()
    [[ $1 == --exec ]] && { exec=(exec); shift; }
    "${exec[@]}" env -i XDG_RUNTIME_DIR="$SWAY_RUNTIME_DIR" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" PATH=/usr/bin:/bin \
        LANG=C.UTF-8 ${SWAY_CLIENT_ENV:-} setpriv --reuid="$SWAY_USER" --regid=nogroup --clear-groups "$@"
}

desktop_has_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Work area of the current desktop: x y w h.
desktop_work_area() {
    xprop -root _NET_WORKAREA | sed -E 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}'
}

desktop_work_area_is_reduced() {
    local x y w h
    read -r x y w h < <(desktop_work_area)
    [[ $h == $((DESKTOP_SCREEN_HEIGHT - DESKTOP_PANEL_HEIGHT)) ]]
}

# Stops every process the desktop started, newest first, and waits for
# each: nothing here reaps orphans for us.
desktop_stop() {
    desktop_stop_processes
    if [[ -n $DESKTOP_DIR && -d $DESKTOP_DIR ]]; then
        rm -rf "$DESKTOP_DIR"
    fi
    DESKTOP_DIR=""
}

desktop_stop_processes() {
    local i pid
    for ((i = ${#DESKTOP_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${DESKTOP_PIDS[i]}
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null
            desktop_reap "$pid"
        fi
    done
    DESKTOP_PIDS=()
}

# Waits up to 5 s for a process to end, then kills it outright.
desktop_reap() {
    local pid=$1 tries=0
    while kill -0 "$pid" 2>/dev/null && ((tries < 250)); do
        wait "$pid" 2>/dev/null && break
        sleep 0.02
        tries=$((tries + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null || true
}

# screenshots_dir: the folder this test keeps its pictures in, created;
# prints its path: e2e-screenshots/TEST in the build folder, TEST being the
# test's name (TAVRIN_TEST_NAME, which ctest gives; else the script's). A
# folder of each test's own, as two tests may run at once, and a script
# run under several desktops takes the same pictures under the same names.
screenshots_dir() {
    local dir="${TAVRIN_BINARY_DIR}/e2e-screenshots/${TAVRIN_TEST_NAME:-$(basename "$0" .sh)}"
    mkdir -p "$dir"
    echo "$dir"
}

# run_tavrin FOLDER: starts the launcher with FOLDER as its current
# directory; its pid goes to TAVRIN_PID. Output goes to FOLDER/tavrin.log.
run_tavrin() {
    local folder=$1
    [[ -n ${TAVRIN_BIN:-} ]] || desktop_fail "TAVRIN_BIN is not set"
    (cd "$folder" && exec "$TAVRIN_BIN") >"$folder/tavrin.log" 2>&1 &
    TAVRIN_PID=$!
    desktop_track "$TAVRIN_PID"
}

# run_tracked COMMAND...: starts a helper in the background and tracks it.
run_tracked() {
    "$@" &
    desktop_track $!
    echo $!
}

# wait_for_window NAME [TIMEOUT_SECONDS]: prints the id of the first
# visible top-level window (a child of the root, of a window manager's
# frame or of the frame's container, so not an icon embedded in the tray)
# whose name (title) or class name matches NAME exactly.
# The first visible top-level window matching an xdotool search that is
# larger than a tray icon (the launcher's tray icon carries its title too,
# for a moment, before the tray host embeds it).
desktop_first_large_window() {
    local candidate w h
    for candidate in $(xdotool search --maxdepth 3 --onlyvisible "$@" 2>/dev/null); do
        read -r w h < <(xwininfo -id "$candidate" 2>/dev/null | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
        if [[ -n $w && -n $h ]] && ((w > 48 || h > 48)); then
            echo "$candidate"
            return 0
        fi
    done
    return 1
}

wait_for_window() {
    local name=$1 timeout=${2:-10}
    local deadline=$((SECONDS + timeout)) id
    while ((SECONDS < deadline)); do
        id=$(desktop_first_large_window --name "^${name}\$")
        [[ -n $id ]] || id=$(desktop_first_large_window --classname "^${name}\$")
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.02
    done
    desktop_log "no window named $name after ${timeout}s"
    return 1
}

# win_geometry ID: x y w h of the window on the root, as xwininfo has it.
win_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ {x = $4}
        /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2}
        /Height:/ {h = $2}
        END {print x, y, w, h}'
}

# shown_geometry ID: x y w h of the launcher window ID as the screen shows
# it. Under a window manager that refuses the hidden place above the
# screen, the launcher withdraws its window while hidden and a stand-in
# that no manager places ("Tavrin (hidden)") shows it there: then the
# stand-in's geometry.
shown_geometry() {
    local stand_in try
    if ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        # xdotool's search gives up on a window destroyed while it walks the
        # tree (a drag source's icon after the drop): asked again it finds
        # the stand-in.
        for try in 1 2 3; do
            stand_in=$(xdotool search --onlyvisible --name '^Tavrin \(hidden\)' 2>/dev/null | head -n1)
            if [[ -n $stand_in ]]; then
                win_geometry "$stand_in"
                return
            fi
        done
    fi
    win_geometry "$1"
}

# net_wm_state ID: the window's _NET_WM_STATE atoms, comma separated.
net_wm_state() {
    xprop -id "$1" _NET_WM_STATE | sed -E 's/^[^=]*= ?//; s/^_NET_WM_STATE:.*not found.*$//'
}

# net_wm_window_type ID
net_wm_window_type() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE | sed -E 's/^[^=]*= ?//'
}

# pointer_to X Y: moves the pointer and waits until it is there. xdotool's
# own --sync waits for a motion event, which never comes when the pointer is
# already at the target, so the position is polled instead.
pointer_to() {
    xdotool mousemove "$1" "$2"
    desktop_wait_until 2 pointer_is_at "$1" "$2" || true
}

pointer_is_at() {
    local X Y
    eval "$(xdotool getmouselocation --shell 2>/dev/null | grep -E '^[XY]=')"
    [[ ${X:-} == "$1" && ${Y:-} == "$2" ]]
}

click() {
    xdotool click "${1:-1}"
}

screenshot() {
    import -window root "$1"
}

# tray_icon_geometry [CLASS]: x y w h of a visible icon window embedded in
# the tray panel at the bottom of the screen (default class: tavrin).
tray_icon_geometry() {
    local class=${1:-tavrin} id x y w h
    for id in $(xdotool search --classname "$class" 2>/dev/null); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        read -r x y w h < <(win_geometry "$id")
        if ((y >= DESKTOP_SCREEN_HEIGHT - DESKTOP_PANEL_HEIGHT && w <= 64 && h <= 64)); then
            echo "$x $y $w $h"
            return 0
        fi
    done
    return 1
}
