#!/usr/bin/env bash
# Installs everything Tavrin needs to build, run and test, from Debian's
# packages. Run as root on Debian 12.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev clang-format git
  qt6-base-dev qt6-base-dev-tools libqt6test6 qt6-qpa-plugins libqt6svg6
  libsqlite3-dev libjpeg62-turbo-dev libgtest-dev libx11-dev libxcb1-dev libxcb-shape0-dev
  libglib2.0-dev
  # installing and packaging: validators, the manual page reader, dpkg-shlibdeps
  desktop-file-utils appstream man-db dpkg-dev
  # running: CJK font, icon theme, the desktop's opener, demo targets
  fonts-wqy-zenhei adwaita-icon-theme xdg-utils libglib2.0-bin xdg-user-dirs
  xterm x11-apps sqlite3
  # the test desktop
  xvfb openbox trayer xdotool x11-utils x11-xserver-utils imagemagick weston xwayland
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
)

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: run as root (apt-get needs it)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
