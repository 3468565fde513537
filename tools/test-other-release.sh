#!/usr/bin/env bash
# The other Debian release's part of the test command: in a root of that
# release (tools/release-root.sh, kept between runs), builds this tree as
# it is (committed or not) with warnings as errors and runs the unit tests
# and the end-to-end tests there, the X11 desktops and the Wayland ones on
# that release's compositors; then its Debian package, installed into a
# clean root of that release (tools/check-package.sh). Run as root.
#
#   tools/test-other-release.sh [RELEASE]        all of it (default: the
#                                                other release)
#   tools/test-other-release.sh root [RELEASE]   the root, made if needed
#   tools/test-other-release.sh build [RELEASE]  the tree built in the root
#   tools/test-other-release.sh check [RELEASE]  the tests and the package
#                                                of that build
#
# tools/test.sh runs the three beside its own steps: the root (mostly
# downloading and unpacking) while the machine's own builds run, the
# build while its tests run (the end-to-end tests mostly wait for their
# desktops), the check after them.
#
# The build folder stays in the root (/build), so a second run builds only
# what changed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/.." && pwd)"
phase=all
case "${1:-}" in
  root | build | check) phase=$1; shift ;;
esac
release=${1:-$("$here/release-root.sh" other)}
say() { if declare -F step >/dev/null; then step "$1"; else echo "== $1"; fi; }

root() {
  say "Debian $release root"
  "$here/release-root.sh" make "$release" >/dev/null
}

build() {
  local folder
  folder=$("$here/release-root.sh" make "$release")
  # The tree without build folders or git's own files; file times kept, so
  # the build in the root sees what changed since its last run.
  rm -rf "$folder/src"
  mkdir -p "$folder/src"
  tar -C "$source_dir" --exclude=./.git --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$folder/src" -xf -
  say "build on Debian $release (warnings as errors)"
  "$here/release-root.sh" run "$release" 'cd /src && tools/build.sh /build -DTAVRIN_WERROR=ON -DTAVRIN_BENCH=OFF'
}

check() {
  local status=0 folder
  folder=$("$here/release-root.sh" make "$release")
  say "unit tests on Debian $release"
  "$here/release-root.sh" run "$release" 'cd /build && ctest --output-on-failure -j2 -LE e2e' || status=1
  say "end-to-end tests on Debian $release"
  "$here/release-root.sh" run "$release" 'cd /build && ctest --output-on-failure -j2 -L e2e' || status=1
  say "the package of Debian $release in a clean root of that release"
  "$here/release-root.sh" run "$release" 'rm -rf /build/package && cd /build && cpack -G DEB -B /build/package >/dev/null' &&
    "$here/check-package.sh" "$release" "$folder"/build/package/tavrin_*.deb || status=1
  return $status
}

case $phase in
  root) root ;;
  build) build ;;
  check) check ;;
  all) root && build && check ;;
esac
