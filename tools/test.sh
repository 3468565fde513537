#!/usr/bin/env bash
# Installs what is needed, builds Tavrin twice (plain, and with ASan+UBSan)
# and runs every test: unit tests in both builds, the end-to-end tests on a
# virtual desktop, and a short fuzzing pass. Then the same tree on the other
# supported Debian release (12 and 13), in a root of that release kept on
# the machine: built with warnings as errors, its unit and end-to-end tests
# run (tools/test-other-release.sh). That root is made while this release
# builds and its build runs while this release's tests run; its tests come
# last. TAVRIN_OTHER_RELEASE=no leaves that part out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Each step's start, in minutes and seconds since the run began, for the
# split of a whole run's time.
export TAVRIN_RUN_START=${TAVRIN_RUN_START:-$(date +%s)}
step() {
  local t=$(($(date +%s) - TAVRIN_RUN_START))
  printf '== %s  [%dm%02ds]\n' "$1" $((t / 60)) $((t % 60))
}
export -f step
step "packages"
"$root/tools/install-deps.sh"

step "format"
"$root/tools/check-format.sh"
# The other release's part beside this release's steps (see
# tools/test-other-release.sh); each background part's output is shown
# when it is waited for.
other=no
if [ "${TAVRIN_OTHER_RELEASE:-yes}" != no ]; then
  other=yes
  other_log=$(mktemp)
  trap 'rm -f "$other_log"' EXIT
  "$root/tools/test-other-release.sh" root >"$other_log" 2>&1 &
  other_job=$!
fi
# Waits for the other release's background part; false when it failed.
wait_other() {
  local code=0
  wait "$other_job" || code=$?
  cat "$other_log"
  return $code
}
other_ok=yes
step "builds (plain, ASan+UBSan)"
# Our builds treat every warning as an error.
"$root/tools/build.sh" "$root/build" -DTAVRIN_WERROR=ON
# The benchmarks are not run on the sanitizer build: not built there.
"$root/tools/build.sh" "$root/build-asan" -DTAVRIN_SANITIZE=ON -DTAVRIN_WERROR=ON -DTAVRIN_BENCH=OFF

if [ $other = yes ]; then
  wait_other || other_ok=no
  if [ $other_ok = yes ]; then
    "$root/tools/test-other-release.sh" build >"$other_log" 2>&1 &
    other_job=$!
  fi
fi

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
step "unit tests (plain build)"
(cd "$root/build" && ctest --output-on-failure -j2 -LE e2e) || status=1
step "end-to-end tests (plain build)"
# The end-to-end tests two at a time, each on a desktop of its own.
(cd "$root/build" && ctest --output-on-failure -j2 -L e2e) || status=1
step "unit tests (ASan+UBSan build)"
(cd "$root/build-asan" && ctest --output-on-failure -j2 -LE e2e) || status=1
step "the package in a clean root of this release"
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
rm -rf "$root/build/package"
(cd "$root/build" && cpack -G DEB -B "$root/build/package" >/dev/null) &&
  "$root/tools/check-package.sh" "$release" "$root"/build/package/tavrin_*.deb || status=1
if [ -x "$root/tools/run-fuzz.sh" ]; then
  step "fuzzing, short pass"
  "$root/tools/run-fuzz.sh" 15 || status=1
fi
if [ $other = yes ]; then
  if [ $other_ok = yes ]; then
    wait_other || other_ok=no
  fi
  if [ $other_ok = yes ]; then
    "$root/tools/test-other-release.sh" check || status=1
  else
    echo "the other release's root or build failed: its tests were not run"
    status=1
  fi
fi
step "end"
exit $status
