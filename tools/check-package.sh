#!/usr/bin/env bash
# The Debian package as a user of a release gets it: apt installs it into a
# clean root of that release (Debian's archive only, no backports), and the
# program, started by its menu entry's command with a fresh home under
# Xvfb, shows its window. Run as root.
#
#   tools/check-package.sh RELEASE PACKAGE.deb
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
release=${1:?release}
deb=${2:?package}
fail() {
  echo "check-package: $release: $*" >&2
  exit 1
}
[ -f "$deb" ] || fail "no package $deb"

folder=$(mktemp -d /var/tmp/tavrin-clean-root.XXXXXX)
trap 'rm -rf "$folder"' EXIT
"$here/release-root.sh" clean "$release" "$folder"
cp "$deb" "$folder/root/tavrin.deb"

# The package alone first: what it depends on must be enough to start it.
# Xvfb and the X tools come afterwards, for the look at its window.
"$here/release-root.sh" run-in "$folder" '
  set -e
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends /root/tavrin.deb >/root/install.log 2>&1 ||
    { cat /root/install.log >&2; exit 1; }
  apt-get install -y -qq --no-install-recommends xvfb x11-utils >/dev/null 2>&1
' || fail "apt could not install the package into a clean root"

command=$(sed -n 's/^Exec=//p' "$folder/usr/share/applications/tavrin.desktop" | head -n1)
[ -n "$command" ] || fail "the menu entry has no command"

cat >"$folder/root/start.sh" <<SCRIPT
set -e
mkdir -p /tmp/home /tmp/runtime
chmod 700 /tmp/runtime
exec 3>/tmp/display
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
xvfb=\$!
trap 'kill \$xvfb 2>/dev/null' EXIT
for _ in \$(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
export DISPLAY=:\$(head -n1 /tmp/display) HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime
$command >/tmp/tavrin.log 2>&1 &
pid=\$!
for _ in \$(seq 300); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Tavrin"'; then
    [ -s /tmp/home/.local/share/tavrin/data.db ] || { echo "no data.db in the user folder" >&2; exit 1; }
    echo "check-package: $release: $(basename "$deb") installed into a clean root; started by its menu entry's command, it shows its window"
    kill \$pid
    exit 0
  fi
  kill -0 \$pid 2>/dev/null || { echo "tavrin ended: \$(cat /tmp/tavrin.log)" >&2; exit 1; }
  sleep 0.1
done
echo "no window named Tavrin within 30 s: \$(cat /tmp/tavrin.log)" >&2
exit 1
SCRIPT
"$here/release-root.sh" run-in "$folder" 'bash /root/start.sh' ||
  fail "started by its menu entry, the program showed no window"
