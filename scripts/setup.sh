#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Installs the Debian packages that building and running the Linux programs need
# (only those missing), then configures and builds into build/. With --tests it
# also installs what the test suite needs (virtual displays, XScreenSaver, the
# Windows cross compiler and Wine, the packaging tools) and builds the tests.
# Safe to run again: it only catches up.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SKID_BUILD_DIR:-$here/build}
with_tests=false
[ "${1:-}" = --tests ] && with_tests=true

packages=(
  build-essential cmake ninja-build pkg-config
  libgl-dev libglu1-mesa-dev libosmesa6-dev libpng-dev
  libgdk-pixbuf-2.0-dev libx11-dev libxext-dev libxrandr-dev libxinerama-dev libgtk-3-dev
  libwayland-dev wayland-protocols libegl-dev libxkbcommon-dev libpam0g-dev libpango1.0-dev libcairo2-dev libglib2.0-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libwebp-dev
  webp-pixbuf-loader librsvg2-common x11-utils libx11-data gettext
)
test_packages=(
  libgtest-dev libbenchmark-dev libjpeg-dev clang git
  xvfb xdotool xscreensaver xscreensaver-gl mesa-utils
  dpkg-dev fakeroot lintian desktop-file-utils file man-db rpm rpm2cpio cpio rpmlint reuse
  sway swaybg grim wtype swayidle libpam-wrapper pamtester
  kwin-wayland dbus plasma-wayland-protocols
  mate-screensaver mutter gnome-session-bin
  g++-mingw-w64-x86-64 wine wine64 zip unzip nsis python3 fonts-dejavu-core
  ffmpeg webp acl attr
  xfconf libkf5config-bin desktop-base xfdesktop4-data
  locales fonts-wqy-microhei
)
$with_tests && packages+=("${test_packages[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  # An install cut short earlier leaves dpkg refusing every other until it is finished.
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" dpkg --configure -a
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The language tests run the dialog under LANG=de_DE.UTF-8, as a German desktop
# does; the other languages need no locale of their own (LANGUAGE with C.UTF-8).
if $with_tests && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi

# A first build for running only leaves the tests and benchmarks out; a build
# that has them keeps them.
options=()
if $with_tests; then
  options=(-DSKID_BUILD_TESTS=ON -DSKID_BUILD_BENCH=ON)
elif [ ! -f "$build_dir/CMakeCache.txt" ]; then
  options=(-DSKID_BUILD_TESTS=OFF -DSKID_BUILD_BENCH=OFF)
fi
cmake -S "$here" -B "$build_dir" -G Ninja "${options[@]}" ${SKID_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir"

# The lock compositor and the headless KWin come from ../shared's tools, which
# build or copy them on first use. Made here once, before the tests run side by
# side: several tests making them at once skip.
if $with_tests; then
  for tool in lock-compositor.sh kwin-compositor.sh; do
    for shared in "$here/../shared" "$here/../../shared"; do
      [ -x "$shared/tools/$tool" ] || continue
      "$shared/tools/$tool" >/dev/null 2>"$build_dir/$tool.log" ||
        echo "$tool: $(tail -1 "$build_dir/$tool.log") (its tests will skip)"
      break
    done
  done
fi
