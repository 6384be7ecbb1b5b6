#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
# libcups2-dev: the print system's library, which tells whether a print queue took a job.
# cups-daemon and cups-client: the print server and its tools that the print queue tests
# run privately in a temporary folder (the system's print server is never started).
# libsm-dev and libice-dev: the session management library with which the session end
# tests run a session manager of their own (the program itself gets it through Qt).
# weston and qt6-wayland: a headless Wayland compositor and Qt's Wayland platform, with which
# the Wayland window tests run the windows as a real Wayland client of a private compositor.
# openbox: a window manager on the private X server, with which the X11 desktop tests see the
# windows framed, placed and activated as a desktop's window manager does.
# dpkg-dev: dpkg-shlibdeps, with which `make package` finds the package's dependencies;
# lintian, desktop-file-utils, appstream, file and x11-utils (xprop): the package tests check
# the package, its desktop entry, its AppStream data, its icons and the icon and class of the
# installed program's window.
PKGS=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
      libbenchmark-dev libsodium-dev libcups2-dev fonts-liberation2 xdg-utils
      xvfb xdotool poppler-utils cups-daemon cups-client libsm-dev libice-dev weston qt6-wayland openbox
      dpkg-dev lintian desktop-file-utils appstream file x11-utils)
# x11-session-utils (xsm) and x11-xserver-utils (iceauth, with which xsm writes its clients'
# keys): Debian's own session manager, which the session end tests log out of.
PKGS+=(x11-session-utils x11-xserver-utils)
# mutter and dbus-daemon: GNOME's window manager on the private X server, on a session bus of
# its own, with which the GNOME desktop test sees the answer form as GNOME places it.
PKGS+=(mutter dbus-daemon)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
