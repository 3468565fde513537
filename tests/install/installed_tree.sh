#!/usr/bin/env bash
# `cmake --install` into a temporary prefix puts exactly the program, its
# Wayland shell-integration plugin where it is built (Qt before 6.8; in
# <libdir>/tavrin, where the program looks for it beside itself), the seven skins, the icon at six sizes, the menu entry, the AppStream
# metadata, the manual page, the copyright file and the changelog in their
# places, and each passes its validator.
set -euo pipefail
fail() { echo "installed_tree: $*" >&2; exit 1; }

prefix=$(mktemp -d /tmp/tavrin-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$TAVRIN_BINARY_DIR" --prefix "$prefix" >/dev/null

# Every installed file, and nothing else.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$TAVRIN_BINARY_DIR/CMakeCache.txt")
expected=$(
    echo bin/tavrin
    if grep -q 'libtavrin_layer_shell\.so' "$TAVRIN_BINARY_DIR/build.ninja"; then
        echo "$libdir/tavrin/wayland-shell-integration/libtavrin_layer_shell.so"
    fi
    for size in 16 32 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/tavrin.png"; done
    echo share/applications/tavrin.desktop
    echo share/metainfo/tavrin.metainfo.xml
    # lintian's override of AppStream 1's homepage warning, where that
    # validator is (Debian 13)
    if [[ $(appstreamcli --version 2>/dev/null | grep -oE '[0-9]+\.[0-9]+' | head -n1) =~ ^([1-9][0-9]*)\. ]]; then
        echo share/lintian/overrides/tavrin
    fi
    echo share/man/man1/tavrin.1.gz
    echo share/doc/tavrin/copyright
    echo share/doc/tavrin/changelog.gz
    (cd "$TAVRIN_SOURCE_DIR/assets" && find skins -type f | sed 's|^|share/tavrin/|')
)
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||')
diff <(sort <<<"$expected") <(sort <<<"$actual") || fail "installed files differ from the expected list (< expected, > installed)"
[ "$(cd "$prefix/share/tavrin/skins" && ls | wc -l)" -eq 7 ] || fail "not seven skins"
diff -r "$TAVRIN_SOURCE_DIR/assets/skins" "$prefix/share/tavrin/skins" || fail "installed skins differ from assets/skins"

[ -x "$prefix/bin/tavrin" ] || fail "bin/tavrin is not executable"
[ "$("$prefix/bin/tavrin" --version)" = "tavrin 0.1" ] || fail "bin/tavrin --version: $("$prefix/bin/tavrin" --version 2>&1)"

# The installed program lists the applications.
mkdir -p "$prefix/data/applications" "$prefix/import"
printf '[Desktop Entry]\nType=Application\nExec=true\nName=Installed Check\n' >"$prefix/data/applications/check.desktop"
(cd "$prefix/import" && XDG_DATA_HOME="$prefix/data" XDG_DATA_DIRS="$prefix/none" "$prefix/bin/tavrin" --import-applications) \
    >"$prefix/import.out" 2>&1 || fail "bin/tavrin --import-applications: $(cat "$prefix/import.out")"
sqlite3 "$prefix/import/data.db" .dump | grep -q '/data/applications/check.desktop' ||
    fail "bin/tavrin --import-applications did not list the application: $(cat "$prefix/import.out")"
rm -rf "$prefix/data" "$prefix/import" "$prefix/import.out"

for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/tavrin.png"
    cmp -s "$icon" "$TAVRIN_SOURCE_DIR/assets/icons/tavrin-$size.png" || fail "icon $size is not assets/icons/tavrin-$size.png"
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] || fail "icon $size: $(identify "$icon")"
done

desktop="$prefix/share/applications/tavrin.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'Exec=tavrin --user-folder --show' "$desktop" || fail "the menu entry does not start the user folder"
grep -qx 'Icon=tavrin' "$desktop" || fail "the menu entry has not the theme icon"

metainfo="$prefix/share/metainfo/tavrin.metainfo.xml"
# Every finding of the pedantic check fails but two, each of one release's
# validator: Debian 12's (AppStream 0.16) predates the <developer> element
# of AppStream 1.0 and only notes it as unknown; Debian 13's (1.0) warns that
# no homepage is named, and the project has none to name.
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || true
findings=$(grep -E '^[EWIP]: ' <<<"$out" |
    grep -vxE '(I: org\.tavrin\.tavrin:[0-9]+: unknown-tag developer|W: org\.tavrin\.tavrin:~: url-homepage-missing)' || true)
[ -z "$findings" ] || fail "appstreamcli validate: $out"
grep -qE 'Validation was successful|Validation failed: warnings: 1$' <<<"$out" || fail "appstreamcli validate: $out"
grep -q '<name>The Tavrin developers</name>' "$metainfo" || fail "metainfo does not name its developer"
grep -q '<launchable type="desktop-id">tavrin.desktop</launchable>' "$metainfo" || fail "metainfo does not name the menu entry"

man_page="$prefix/share/man/man1/tavrin.1.gz"
page=$(LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>"$prefix/man.err") || fail "man -l failed"
[ ! -s "$prefix/man.err" ] || fail "man -l warns: $(cat "$prefix/man.err")"
for text in "tavrin - small skinnable launcher" "--user-folder" "--show" "XDG_DATA_HOME"; do
    grep -qF -- "$text" <<<"$page" || fail "man page lacks '$text'"
done
# The licence in Debian's machine-readable format, the full text beside
# the sources; the changelog's first entry is this version's.
copyright="$prefix/share/doc/tavrin/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file does not name GPL-3+"
cmp -s "$TAVRIN_SOURCE_DIR/COPYING" /usr/share/common-licenses/GPL-3 || fail "COPYING is not the GPL version 3"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo names another licence"
changes=$(gzip -dc "$prefix/share/doc/tavrin/changelog.gz")
head -n1 <<<"$changes" | grep -q '^tavrin (0\.1) ' || fail "the changelog begins with: $(head -n1 <<<"$changes")"
maintainer=$(sed -n 's/^TAVRIN_PACKAGE_MAINTAINER:STRING=//p' "$TAVRIN_BINARY_DIR/CMakeCache.txt")
grep -qF -- " -- $maintainer  " <<<"$changes" || fail "the changelog is not signed by $maintainer"

echo "installed_tree: ok ($(wc -l <<<"$actual") files)"
