#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing:
#   install-deps.sh          what `make run` and `make test` need (building and testing)
#   install-deps.sh build    what `make package` needs (building the program and its package)
# With --list after either, it prints the packages' names, one a line, and installs nothing.
set -euo pipefail
# Building: the compiler and build tools, Qt, libsodium and the print system's library
# (libcups2-dev, which tells whether a print queue took a job); fonts-liberation2, the
# fonts the Study Guide is printed in at build time; dpkg-dev, with dpkg-shlibdeps, which
# finds the package's dependencies, and dpkg-buildflags, Debian's compiler flags; file, with
# which CPack's Debian generator finds the programs and libraries to strip and to ask
# dpkg-shlibdeps about (a minimal, server or container install of Debian has no `file`);
# libxcb1-dev, the declarations of the X protocol calls the program makes through the
# library Qt's X11 platform loads (it does not link it); libfontconfig-dev, fontconfig's
# headers and link library, with which the program adds its own fonts as it starts (no
# desktop task of Debian brings it, and Qt's packages need only its library).
# libicu-dev: the headers of ICU's spoof checker, with which the analysis marks students'
# names that differ only in letters that look alike (the library is the one Qt links).
# libacl1-dev: the POSIX access list calls (libacl) with which the administrator's command
# gives the class's folders the class's group entry, mask and default list, and removes
# entries nobody chose, so a folder under a default list is one the class can write.
BUILD_PKGS=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libsodium-dev libcups2-dev
            fonts-liberation2 dpkg-dev file libxcb1-dev libfontconfig-dev libicu-dev libacl1-dev)
# Testing, besides:
# libgtest-dev, libgmock-dev and libbenchmark-dev: the tests and the benchmarks;
# xdg-utils: the program's opener of documents, also asked by the package tests which
# type a saved set has (xdg-mime, through gio of libglib2.0-bin and shared-mime-info);
# xvfb, xdotool and poppler-utils: the window tests' X server, its keys, and the PDF files'
# text and pictures;
# cups-daemon and cups-client: the print server and its tools that the print queue tests
# run privately in a temporary folder (the system's print server is never started).
# libsm-dev and libice-dev: the session management library with which the session end
# tests run a session manager of their own (the program itself gets it through Qt).
# weston and qt6-wayland: a headless Wayland compositor and Qt's Wayland platform, with which
# the Wayland window tests run the windows as a real Wayland client of a private compositor.
# openbox: a window manager on the private X server, with which the X11 desktop tests see the
# windows framed, placed and activated as a desktop's window manager does.
# lintian, desktop-file-utils, appstream and x11-utils (xprop): the package tests check
# the package, its desktop entry, its AppStream data, its icons and the icon and class of the
# installed program's window.
TEST_PKGS=(libgtest-dev libgmock-dev libbenchmark-dev xdg-utils libglib2.0-bin shared-mime-info
           xvfb xdotool poppler-utils cups-daemon cups-client libsm-dev libice-dev weston qt6-wayland openbox
           lintian desktop-file-utils appstream x11-utils)
# The tests' fonts: each window is checked under the desktop fonts a Debian school has
# (DejaVu Sans, Noto Sans, Liberation Sans, Cantarell), and a Chinese name is printed with
# and without a font that has its letters (Droid Sans Fallback, a small one); DejaVu's
# italic and condensed faces (fonts-dejavu-extra), so that slanted text is drawn in the
# same faces on every machine, not slanted by the renderer where they are missing.
TEST_PKGS+=(fonts-dejavu-core fonts-dejavu-extra fonts-noto-core fonts-liberation2 fonts-cantarell
            fonts-droid-fallback)
# x11-session-utils (xsm) and x11-xserver-utils (iceauth, with which xsm writes its clients'
# keys): Debian's own session manager, which the session end tests log out of.
TEST_PKGS+=(x11-session-utils x11-xserver-utils)
# mutter and dbus-daemon: GNOME's window manager on the private X server, on a session bus of
# its own, with which the GNOME desktop test sees the answer form as GNOME places it.
TEST_PKGS+=(mutter dbus-daemon)
# at-spi2-core: the accessibility bus, on which the screen-reader tests catch the events a
# reader hears (Qt's bridge is active only where that bus runs).
TEST_PKGS+=(at-spi2-core)
# orca: Debian's own screen reader, run on those buses by the reader tests, which read its
# speech log for what a blind student hears (a box's new value at a key, the viewer's next
# question at Down, a grouped number as one number); they skip where it is not installed.
TEST_PKGS+=(orca)
# libfuse3-dev and fuse3 (fusermount3): the set benchmark's folder that answers every file
# operation late, a FUSE program of its own, on which it puts a student's home as on a
# network file system.
TEST_PKGS+=(libfuse3-dev fuse3)
# libfaketime: the library the tests that read the clock are run once more with, preloaded,
# at fixed moments (each day of the week, a leap day, the nights the clocks change); without
# it the build leaves those runs out.
TEST_PKGS+=(libfaketime)
# clang-format: the test that the program's sources keep the tree's own layout (.clang-format).
TEST_PKGS+=(clang-format)
case "${1:-all}" in
  build) PKGS=("${BUILD_PKGS[@]}") ;;
  all|--list) PKGS=("${BUILD_PKGS[@]}" "${TEST_PKGS[@]}") ;;
  *) echo "usage: $0 [build] [--list]" >&2; exit 2 ;;
esac
if [ "${1:-}" = --list ] || [ "${2:-}" = --list ]; then printf '%s\n' "${PKGS[@]}"; exit 0; fi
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
