#!/usr/bin/env bash
# The other Debian release's part of the test command: in a root of that
# release (tools/release-root.sh, kept between runs), builds this tree as
# it is (committed or not) with warnings as errors and runs the unit tests
# and the end-to-end tests there, the X11 desktops and the Wayland ones on
# that release's compositors; then its Debian package, installed into a
# clean root of that release (tools/check-package.sh). Run as root.
#
#   tools/test-other-release.sh [RELEASE]   (default: the other release)
#
# The build folder stays in the root (/build), so a second run builds only
# what changed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/.." && pwd)"
release=${1:-$("$here/release-root.sh" other)}

if declare -F step >/dev/null; then step "Debian $release root"; else echo "== Debian $release root"; fi
folder=$("$here/release-root.sh" make "$release")

# The tree without build folders or git's own files; file times kept, so
# the build in the root sees what changed since its last run.
rm -rf "$folder/src"
mkdir -p "$folder/src"
tar -C "$source_dir" --exclude=./.git --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$folder/src" -xf -

if declare -F step >/dev/null; then step "build on Debian $release (warnings as errors)"; else echo "== build on Debian $release (warnings as errors)"; fi
"$here/release-root.sh" run "$release" 'cd /src && tools/build.sh /build -DTAVRIN_WERROR=ON'

status=0
if declare -F step >/dev/null; then step "unit tests on Debian $release"; else echo "== unit tests on Debian $release"; fi
"$here/release-root.sh" run "$release" 'cd /build && ctest --output-on-failure -j2 -LE e2e' || status=1
if declare -F step >/dev/null; then step "end-to-end tests on Debian $release"; else echo "== end-to-end tests on Debian $release"; fi
"$here/release-root.sh" run "$release" 'cd /build && ctest --output-on-failure -j2 -L e2e' || status=1
if declare -F step >/dev/null; then step "the package of Debian $release in a clean root of that release"; else echo "== the package of Debian $release in a clean root of that release"; fi
"$here/release-root.sh" run "$release" 'rm -rf /build/package && cd /build && cpack -G DEB -B /build/package >/dev/null' &&
  "$here/check-package.sh" "$release" "$folder"/build/package/tavrin_*.deb || status=1
exit $status
