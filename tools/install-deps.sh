#!/usr/bin/env bash
# Installs everything Tavrin needs to build, run and test, from Debian's
# packages. Run as root on Debian 12 (bookworm) or Debian 13 (trixie); the
# package names and the suites they come from follow the release.
#
#   tools/install-deps.sh                 installs, for this machine's release
#   tools/install-deps.sh --list RELEASE  prints the packages for RELEASE
#                                         (a codename) and ends
set -euo pipefail

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
list_only=no
if [ "${1:-}" = "--list" ]; then
  list_only=yes
  release=${2:?"install-deps: --list wants a release codename"}
fi
case "$release" in
  bookworm | trixie) ;;
  *)
    echo "install-deps: Debian 12 (bookworm) or 13 (trixie) wanted, not '$release'" >&2
    exit 1
    ;;
esac

packages=(
  # build
  cmake ninja-build g++ pkg-config clang clang-format git ccache
  qt6-base-dev qt6-base-dev-tools libqt6test6 qt6-qpa-plugins libqt6svg6
  qt6-tools-dev qt6-l10n-tools
  libsqlite3-dev libjpeg62-turbo-dev libgtest-dev libx11-dev libxcb1-dev libxcb-shape0-dev
  libglib2.0-dev
  # the Chinese readings (pinyin) the find index is generated from: Unicode's
  # Unihan database, read at build time by a Python script
  unicode-data python3
  # installing and packaging: validators, the manual page reader, dpkg-shlibdeps,
  # the package checker
  desktop-file-utils appstream man-db dpkg-dev lintian
  # running: CJK font, icon theme, the desktop's opener, demo targets
  fonts-wqy-zenhei adwaita-icon-theme xdg-utils libglib2.0-bin xdg-user-dirs
  xterm x11-apps sqlite3
  # the languages the tests start the launcher in (generated below)
  locales
  # the test desktop
  xvfb openbox trayer xdotool x11-utils x11-xserver-utils imagemagick weston xwayland
  # reading the compositors' JSON answers (swaymsg -t get_tree, get_outputs)
  jq
  # other window managers the docking tests run under
  icewm xfwm4
  # a Wayland session: with the Qt Wayland plugin there, the launcher must
  # still choose XWayland itself
  qt6-wayland
  dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi python3-dbus libxfixes-dev
  # a GTK drag source, as the file managers' drags (tests/e2e/gtk_drag_source.py)
  gir1.2-gtk-3.0
  # benchmarks: clicks and drawing watched through the X server, profiles
  libxtst-dev libxdamage-dev
  # the Wayland pieces (the protocol scanner, the client library) and the
  # Wayland test desktop
  libwayland-dev wayland-protocols sway swaybg
  # a second wlroots layer-shell compositor for the native tests (Phosh's phoc;
  # wayfire needs a DRM device, which the test machines do not have)
  phoc
  # GNOME's compositor, headless, for the launcher through XWayland
  mutter
  # KDE's compositor, on its nested X11 backend, natively and through XWayland
  kwin-wayland
)

backports=()
case "$release" in
  bookworm)
    packages+=(
      # the sanitizers' runtime of Debian 12's clang (the fuzzers)
      libclang-rt-14-dev
      # the program's own layer-shell plugin, the one piece built on Qt's
      # private classes
      qt6-base-private-dev
    )
    # Debian 12's own Qt Wayland development package ships no private
    # headers; bookworm-backports has a rebuild of the same Qt release that
    # does. Only it and the Qt Wayland packages it must match come from
    # there.
    backports=(qt6-wayland-private-dev qt6-wayland-dev qt6-wayland-dev-tools qt6-wayland
      libqt6waylandclient6 libqt6waylandcompositor6 libqt6wlshellintegration6
      libqt6waylandeglclienthwintegration6 libqt6waylandeglcompositorhwintegration6)
    ;;
  trixie)
    packages+=(
      libclang-rt-19-dev
      # the layer shell through KDE's library, which the distribution
      # rebuilds for each Qt release
      liblayershellqtinterface-dev qt6-wayland-dev qt6-wayland-dev-tools
      # activation tokens for the programs started from the layer surface
      libkf6windowsystem-dev
      # a second wlroots layer-shell desktop (Raspberry Pi OS's)
      labwc
    )
    ;;
esac

if [ "$list_only" = yes ]; then
  printf '%s\n' "${packages[@]}" "${backports[@]/%//$release-backports}"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: run as root (apt-get needs it)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive

# The backports suite from the machine's own Debian entry: the same mirror,
# the suite named after the release.
add_backports() {
  local list=/etc/apt/sources.list.d/tavrin-backports
  [ -e "$list.sources" ] || [ -e "$list.list" ] && return 0
  if [ -e /etc/apt/sources.list.d/debian.sources ]; then
    awk -v release="$release" 'BEGIN { RS = ""; ORS = "\n\n" }
      $0 ~ ("Suites:[^\n]*[[:space:]]" release "([[:space:]]|$)") && $0 !~ /security/ {
        sub(/Suites:[^\n]*/, "Suites: " release "-backports"); print; exit }' \
      /etc/apt/sources.list.d/debian.sources >"$list.sources"
  else
    grep -hE "^deb[[:space:]].*[[:space:]]$release[[:space:]]" /etc/apt/sources.list 2>/dev/null | head -n1 |
      sed -E "s/[[:space:]]$release[[:space:]]/ $release-backports /" >"$list.list"
  fi
  if [ ! -s "$list.sources" ] && [ ! -s "$list.list" ]; then
    rm -f "$list.sources" "$list.list"
    echo "install-deps: no Debian entry in the apt sources to take the backports suite from" >&2
    return 1
  fi
}
if [ ${#backports[@]} -gt 0 ]; then
  add_backports
fi
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
if [ ${#backports[@]} -gt 0 ]; then
  apt-get install -y -qq --no-install-recommends "${backports[@]/%//$release-backports}" >/dev/null
fi

# The locales the tests run the launcher under, as a user's system has
# them: without them Qt 6.8 warns of a C locale before the program's own
# first line.
wanted_locales=(en_US.UTF-8 de_DE.UTF-8 zh_CN.UTF-8 zh_TW.UTF-8)
missing_locale=no
for name in "${wanted_locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" || missing_locale=yes
done
if [ "$missing_locale" = yes ]; then
  for name in "${wanted_locales[@]}"; do
    grep -qx "$name UTF-8" /etc/locale.gen || echo "$name UTF-8" >>/etc/locale.gen
  done
  locale-gen >/dev/null
fi
