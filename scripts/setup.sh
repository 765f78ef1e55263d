#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those missing),
# then configures and builds into build/. Safe to run again: it only catches up.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SKID_BUILD_DIR:-$here/build}

packages=(
  build-essential cmake ninja-build pkg-config
  libgl-dev libglu1-mesa-dev libosmesa6-dev libpng-dev
  libgdk-pixbuf-2.0-dev libx11-dev libxext-dev libxrandr-dev libxinerama-dev libgtk-3-dev
  libwayland-dev wayland-protocols libegl-dev libxkbcommon-dev
  libgtest-dev libbenchmark-dev clang
  xvfb xdotool x11-utils
  sway swaybg grim wtype swayidle
  g++-mingw-w64-x86-64 wine wine64 zip unzip nsis python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build_dir" -G Ninja ${SKID_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir"
