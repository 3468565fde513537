#!/usr/bin/env bash
# The single-instance guard in real processes. Two copies contend for it; a
# copy killed with SIGKILL does not keep the next one out; a symbolic link
# in place of the lock file is never followed.
# Run as root, it then starts the guard as the unprivileged user nobody with
# no runtime folder, in a temporary folder of its own ($TMPDIR) where the
# fallback folder tavrin-<uid> is missing, another user's (with a lock held
# on the file in it), open to group or others, or a symbolic link: nobody
# must always start as the first copy, in the fallback folder when it made
# it itself and else in its cache folder, and a second copy must still find
# the guard taken. Root, in turn, passes over a fallback folder that nobody
# made first. Not run as root, it stops after the first part and
# reports the test as skipped.
set -euo pipefail
# The work folder and a copy of the probe lie where the user nobody can
# reach them, whatever the build folder's and $TMPDIR's modes.
work="$(mktemp -d /tmp/tavrin-guard-test.XXXXXX)"
chmod 755 "$work"
cp "$1" "$work/probe"
probe="$work/probe"
pids=()
stop_probes() {
    local pid
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    pids=()
}
trap 'stop_probes; rm -rf "$work"' EXIT

fail() {
    echo "$*"
    exit 1
}

wait_for_line() {
    for _ in $(seq 1000); do
        [ -s "$1" ] && return 0
        sleep 0.02
    done
    return 1
}

# start_probe OUT EXPECTED [COMMAND PREFIX...]: starts a probe that must
# keep running, and checks its line.
start_probe() {
    local out="$1" expected="$2"
    shift 2
    "$@" "$probe" >"$out" &
    pids+=($!)
    wait_for_line "$out" || fail "probe wrote nothing: $*"
    [ "$(cat "$out")" = "$expected" ] || fail "probe said '$(cat "$out")', expected '$expected'"
}

# second_probe EXPECTED [COMMAND PREFIX...]: a copy that must find the guard
# taken and exit 0.
second_probe() {
    local expected="$1" line code=0
    shift
    line="$(timeout 20 "$@" "$probe")" || code=$?
    [ "$line" = "$expected" ] && [ $code -eq 0 ] || fail "second copy: '$line' exit $code, expected '$expected' exit 0"
}

# --- The guard in the runtime folder, as the current user.
runtime="$work/runtime"
mkdir -m 700 "$runtime"
own_tmp="$work/own-tmp"
mkdir "$own_tmp"
in_runtime=(env XDG_RUNTIME_DIR="$runtime" TMPDIR="$own_tmp")

start_probe "$work/first.out" "running $runtime/Tavrinkvop" "${in_runtime[@]}"
first=${pids[-1]}
second_probe "already $runtime/Tavrinkvop" "${in_runtime[@]}"
kill -0 "$first" || fail "first copy disturbed"

kill -9 "$first"
wait "$first" 2>/dev/null || true
start_probe "$work/third.out" "running $runtime/Tavrinkvop" "${in_runtime[@]}"
stop_probes

# A symbolic link in place of the lock file: not followed, the guard moves
# on to the next folder.
rm "$runtime/Tavrinkvop"
ln -s "$work/planted" "$runtime/Tavrinkvop"
start_probe "$work/link.out" "running $own_tmp/tavrin-$(id -u)/Tavrinkvop" "${in_runtime[@]}"
[ ! -e "$work/planted" ] || fail "the guard followed a symbolic link in place of its lock file"
stop_probes
echo "single instance guard, runtime folder: ok"

if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the cases with another user's folder need root to play the other user"
    exit 77
fi

# --- The fallback folder, as nobody, beside folders made by root.
tmp="$work/tmp"
mkdir -m 1777 "$tmp"
home="$work/home"
mkdir "$home"
chown nobody:nogroup "$home"
fallback="$tmp/tavrin-$(id -u nobody)"
cache="$home/.cache/tavrin"
nobody_env=(env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME TMPDIR="$tmp" HOME="$home")
become_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
as_nobody=("${nobody_env[@]}" "${become_nobody[@]}")
"${as_nobody[@]}" test -x "$probe" || fail "nobody cannot run $probe"

reset_folders() {
    stop_probes
    rm -rf "$fallback" "$home/.cache" "$work/target"
}

owner_and_mode() { stat -c '%U %a' "$1"; }

expect_private() {
    [ "$(owner_and_mode "$1")" = "nobody 700" ] || fail "$1 is '$(owner_and_mode "$1")', expected 'nobody 700'"
}

# Nothing there yet: the probe makes the fallback folder 0700 and its lock
# file 0600.
reset_folders
start_probe "$work/normal.out" "running $fallback/Tavrinkvop" "${as_nobody[@]}"
expect_private "$fallback"
[ "$(owner_and_mode "$fallback/Tavrinkvop")" = "nobody 600" ] ||
    fail "lock file is '$(owner_and_mode "$fallback/Tavrinkvop")', expected 'nobody 600'"
second_probe "already $fallback/Tavrinkvop" "${as_nobody[@]}"

# Another user's folder with a lock file anyone may open, locked by a
# process of that user.
reset_folders
mkdir -m 755 "$fallback"
install -m 666 /dev/null "$fallback/Tavrinkvop"
(
    exec 9<>"$fallback/Tavrinkvop"
    flock 9
    exec sleep infinity
) &
pids+=($!)
holds_lock() { ! flock -n "$fallback/Tavrinkvop" true; }
for _ in $(seq 1000); do holds_lock && break; sleep 0.02; done
holds_lock || fail "root's lock was not taken"
start_probe "$work/foreign.out" "running $cache/Tavrinkvop" "${as_nobody[@]}"
expect_private "$cache"
second_probe "already $cache/Tavrinkvop" "${as_nobody[@]}"

# nobody's own folder, open to group or others: passed over. A cache folder
# of nobody's that is open to others is closed.
for mode in 770 707 777 701; do
    reset_folders
    mkdir "$fallback"
    chown nobody:nogroup "$fallback"
    chmod "$mode" "$fallback"
    mkdir -p -m 755 "$cache"
    chown -R nobody:nogroup "$home/.cache"
    start_probe "$work/mode-$mode.out" "running $cache/Tavrinkvop" "${as_nobody[@]}"
    expect_private "$cache"
    [ ! -e "$fallback/Tavrinkvop" ] || fail "lock file made in a folder of mode $mode"
done

# A symbolic link to a private folder of nobody's in the fallback folder's
# place: not followed; $XDG_CACHE_HOME names the cache folder.
reset_folders
mkdir -m 700 "$work/target"
chown nobody:nogroup "$work/target"
ln -s "$work/target" "$fallback"
start_probe "$work/link-folder.out" "running $home/cache-home/tavrin/Tavrinkvop" \
    "${nobody_env[@]}" XDG_CACHE_HOME="$home/cache-home" "${become_nobody[@]}"
[ -z "$(ls -A "$work/target")" ] || fail "the guard followed a symbolic link in place of its folder"
expect_private "$home/cache-home/tavrin"
reset_folders

# The other way round: root itself, which may enter any folder, passes over
# a folder tavrin-0 that nobody made first, with a lock nobody holds.
root_fallback="$tmp/tavrin-0"
root_home="$work/root-home"
mkdir -m 700 "$root_home"
"${become_nobody[@]}" mkdir -m 700 "$root_fallback"
"${become_nobody[@]}" bash -c 'exec 9<>"$1"; flock 9; exec sleep infinity' _ "$root_fallback/Tavrinkvop" &
pids+=($!)
nobody_holds_lock() { [ -e "$root_fallback/Tavrinkvop" ] && ! flock -n "$root_fallback/Tavrinkvop" true; }
for _ in $(seq 1000); do nobody_holds_lock && break; sleep 0.02; done
nobody_holds_lock || fail "nobody's lock was not taken"
start_probe "$work/root.out" "running $root_home/.cache/tavrin/Tavrinkvop" \
    env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME TMPDIR="$tmp" HOME="$root_home"
stop_probes
echo "single instance guard, fallback folder as nobody: ok"
