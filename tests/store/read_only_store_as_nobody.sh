#!/usr/bin/env bash
# The read-only store case of the store tests, run as the unprivileged user
# nobody from a folder nobody may read but not write: root writes any file
# whatever its mode, so run as root the store tests skip that case. Not run
# as root, the store tests run it themselves and this test reports itself
# skipped.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "not root: store_tests runs the read-only case itself"
    exit 77
fi
# The work folder and a copy of the tests lie where nobody can reach them,
# whatever the build folder's and $TMPDIR's modes.
work="$(mktemp -d /tmp/tavrin-store-test.XXXXXX)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$1" "$work/store_tests"
store_tests="$work/store_tests"
# The case makes its folders in nobody's own temporary folder.
mkdir "$work/tmp"
chown nobody:nogroup "$work/tmp"
code=0
out="$(cd "$work" && env TMPDIR="$work/tmp" HOME="$work/tmp" setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$store_tests" --gtest_filter=Store.ReadOnlyFileFailsTheWrite 2>&1)" || code=$?
echo "$out"
[ $code -eq 0 ] || { echo "the read-only case failed as nobody (exit $code)"; exit 1; }
grep -q '^\[  PASSED  \] 1 test\.' <<<"$out" || { echo "the read-only case did not run as nobody"; exit 1; }
echo "read-only store as nobody: ok"
