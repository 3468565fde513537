#!/usr/bin/env bash
# A root of another Debian release (Debian 12 on a Debian 13 machine, or
# the other way round), made from Debian's archive with mmdebstrap and
# filled by tools/install-deps.sh, in which Tavrin is built and tested as
# on that release itself. Run as root.
#
#   tools/release-root.sh other          prints the codename of the other release
#   tools/release-root.sh make RELEASE   makes the root, or keeps the one there
#                                        while its package list is unchanged;
#                                        prints its folder
#   tools/release-root.sh run RELEASE COMMAND...
#                                        runs COMMAND (a bash command line) in
#                                        the root, as root, with /proc, /sys,
#                                        /dev and a /dev/shm of its own
#   tools/release-root.sh clean RELEASE FOLDER
#                                        lays a clean root of RELEASE (Debian's
#                                        archive only, apt and nothing more)
#                                        in FOLDER, from a base kept in
#                                        TAVRIN_ROOTS
#   tools/release-root.sh run-in FOLDER COMMAND...
#                                        runs COMMAND in the root in FOLDER
#
# The roots stay in TAVRIN_ROOTS (default /var/cache/tavrin) between runs;
# one whose package list (install-deps.sh --list) changed is made anew.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
roots=${TAVRIN_ROOTS:-/var/cache/tavrin}

die() {
  echo "release-root: $*" >&2
  exit 1
}

other_release() {
  case "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" in
    bookworm) echo trixie ;;
    trixie) echo bookworm ;;
    *) die "this machine is neither Debian 12 nor Debian 13" ;;
  esac
}

# The URI of the machine's own Debian entry: the root's packages come from
# the same mirror.
mirror() {
  local uri=""
  if [ -e /etc/apt/sources.list.d/debian.sources ]; then
    uri=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources)
  fi
  if [ -z "$uri" ] && [ -e /etc/apt/sources.list ]; then
    uri=$(awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; exit } }' \
      /etc/apt/sources.list)
  fi
  [ -n "$uri" ] || die "no Debian entry in the apt sources to take the mirror from"
  echo "$uri"
}

stamp_of() {
  { bash "$here/install-deps.sh" --list "$1"; sha256sum <"$here/install-deps.sh"; } | sha256sum | cut -d' ' -f1
}

# run_in ROOT COMMAND: the command in the root, in a mount namespace of its
# own, so that the mounts go with it whatever way it ends.
run_in() {
  local root=$1
  shift
  cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  unshare --mount --propagation private -- bash -c '
    set -e
    root=$1; shift
    mount --bind /proc "$root/proc"
    mount --bind /sys "$root/sys"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    mount -t tmpfs -o mode=1777,size=2g tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    # as a booted system has it (systemd-tmpfiles makes it there)
    mkdir -m 1777 "$root/tmp/.X11-unix"
    exec chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" bash -c "$*"
  ' run_in "$root" "$@"
}

make_root() {
  local release=$1 root="$roots/root-$1"
  command -v mmdebstrap >/dev/null || {
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null
  }
  local stamp
  stamp=$(stamp_of "$release")
  if [ -d "$root" ] && [ "$(cat "$root/.tavrin-stamp" 2>/dev/null)" = "$stamp" ]; then
    echo "$root"
    return
  fi
  echo "release-root: making a Debian $release root in $root" >&2
  mkdir -p "$roots"
  rm -rf "$root.new"
  mmdebstrap --quiet --variant=apt --include=ca-certificates,git "$release" "$root.new" "$(mirror)" >&2
  cp "$here/install-deps.sh" "$root.new/root/install-deps.sh"
  run_in "$root.new" "/root/install-deps.sh" >&2
  echo "$stamp" >"$root.new/.tavrin-stamp"
  rm -rf "$root"
  mv "$root.new" "$root"
  echo "$root"
}

# clean_root RELEASE FOLDER: the base (apt alone) is made once and kept as a
# tarball; each clean root is a fresh copy of it.
clean_root() {
  local release=$1 folder=$2 base="$roots/base-$1.tar"
  if [ ! -s "$base" ]; then
    mkdir -p "$roots"
    # (mmdebstrap tells a tarball by its name's ending)
    mmdebstrap --quiet --variant=apt "$release" "$roots/base-$release.new.tar" "$(mirror)" >&2
    mv "$roots/base-$release.new.tar" "$base"
  fi
  mkdir -p "$folder"
  tar -C "$folder" -xf "$base"
}

[ "$(id -u)" -eq 0 ] || die "run as root"
case "${1:-}" in
  other) other_release ;;
  make) make_root "${2:?release}" ;;
  run)
    release=${2:?release}
    shift 2
    root="$roots/root-$release"
    [ -e "$root/.tavrin-stamp" ] || die "no $release root: make it first"
    run_in "$root" "$@"
    ;;
  clean) clean_root "${2:?release}" "${3:?folder}" ;;
  run-in)
    folder=${2:?folder}
    shift 2
    run_in "$folder" "$@"
    ;;
  *) die "usage: release-root.sh other | make RELEASE | run RELEASE COMMAND... | clean RELEASE FOLDER | run-in FOLDER COMMAND..." ;;
esac
