#!/usr/bin/env bash
# The Debian package: CPack builds it with the dependencies dpkg-shlibdeps
# reads from the program; lintian finds no error and no warning in it; apt
# installs it and removes it again without a file left behind. Installing needs root (CI runs as root); without it, or
# when a tavrin package is installed already, the test is skipped (77).
set -euo pipefail
fail() { echo "deb_package: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
    echo "deb_package: skipped: installing a package with apt needs root"
    exit 77
fi
if dpkg-query -W -f '${Status}' tavrin 2>/dev/null | grep -q 'installed'; then
    echo "deb_package: skipped: a tavrin package is installed on this machine already"
    exit 77
fi

work=$(mktemp -d /tmp/tavrin-deb.XXXXXX)
installed=0
cleanup() {
    if ((installed)); then DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tavrin >/dev/null 2>&1 || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

(cd "$work" && cpack -G DEB --config "$TAVRIN_BINARY_DIR/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/tavrin_*.deb)
[ -f "$deb" ] || fail "no tavrin_*.deb"

# lintian with Debian's profile: any error or warning fails (its notes of
# lower levels are not shown without -I).
command -v lintian >/dev/null || fail "lintian is not installed (tools/install-deps.sh installs it)"
lintian --profile debian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian fails the package"; }
! grep -E '^[EW]: ' "$work/lintian.log" >&2 || fail "lintian reports errors or warnings"
# No maintainer script: nothing in the package needs one (the private
# Wayland plugin is no library of the linker's).
for script in preinst postinst prerm postrm triggers; do
    ! dpkg-deb -I "$deb" "$script" >/dev/null 2>&1 || fail "the package has a $script: $(dpkg-deb -I "$deb" "$script")"
done

depends=$(dpkg-deb -f "$deb" Depends)
# (Debian 13 renamed some libraries for 64-bit time: libqt6core6t64.)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libsqlite3-0 libglib2.0-0 libx11-6 libc6 qt6-qpa-plugins; do
    grep -qE "(^|, )$library(t64)?( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# The Qt release pinned where the program carries code on Qt's private
# classes (the layer-shell plugin, built for Qt before 6.8), and only there.
if grep -q 'libtavrin_layer_shell\.so' "$TAVRIN_BINARY_DIR/build.ninja"; then
    grep -qE "(^|, )libqt6waylandclient6 \(<< [0-9.]+~\)" <<<"$depends" ||
        fail "Depends does not pin the Qt release of the private Wayland classes: $depends"
else
    ! grep -qE "<<" <<<"$depends" || fail "Depends pins a release it need not pin: $depends"
fi
maintainer=$(sed -n 's/^TAVRIN_PACKAGE_MAINTAINER:STRING=//p' "$TAVRIN_BINARY_DIR/CMakeCache.txt")
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "Maintainer: $(dpkg-deb -f "$deb" Maintainer)"
# The synopsis, then the long description, which does not repeat it.
description=$(dpkg-deb -f "$deb" Description)
[ "$(head -n1 <<<"$description")" = "small skinnable launcher docked at the screen edge" ] ||
    fail "description: $(head -n1 <<<"$description")"
[ "$(sed -n 2p <<<"$description")" = " Tavrin is one narrow window that docks at the top or right screen edge" ] ||
    fail "the long description begins with: $(sed -n 2p <<<"$description")"
# The listing goes to a file: "printf … | grep -q" under pipefail fails
# when grep has its match and leaves before printf has written the rest.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' >"$work/files"
mapfile -t files <"$work/files"
for wanted in /usr/bin/tavrin /usr/share/applications/tavrin.desktop /usr/share/metainfo/tavrin.metainfo.xml \
    /usr/share/man/man1/tavrin.1.gz /usr/share/icons/hicolor/256x256/apps/tavrin.png \
    /usr/share/doc/tavrin/copyright /usr/share/doc/tavrin/changelog.gz \
    "/usr/share/tavrin/skins/动感兰/config.ini"; do
    grep -qxF "$wanted" "$work/files" || fail "the package lacks $wanted"
done

export DEBIAN_FRONTEND=noninteractive
installed=1
apt-get install -y -qq --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "apt-get install failed"; }
[ "$(dpkg-query -W -f '${Status}' tavrin)" = "install ok installed" ] || fail "not installed after apt-get install"
for file in "${files[@]}"; do
    [ -e "$file" ] || fail "$file is not there after installing"
done
[ "$(/usr/bin/tavrin --version)" = "tavrin 0.1" ] || fail "the installed program does not run"

apt-get remove -y -qq tavrin >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "apt-get remove failed"; }
installed=0
! dpkg-query -W -f '${Status}' tavrin 2>/dev/null | grep -q 'ok installed' || fail "still installed after apt-get remove"
for file in "${files[@]}"; do
    [ ! -e "$file" ] || fail "$file is left after removing"
done
[ ! -e /usr/share/tavrin ] || fail "/usr/share/tavrin is left after removing"
echo "deb_package: ok ($(basename "$deb"), ${#files[@]} files)"
