# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# What the package tests share. Set package_tools to the commands the test needs
# besides cpack, then source this: it skips where a tool or the desktop programs
# are missing, and gives $work, $version, fail, build_package and
# check_unpacked_tree.
set -euo pipefail
for tool in cpack "${package_tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/test.sh installs it)"; exit 77; }
done
[ -x "$SKID_BIN_DIR/skidplane" ] && [ -x "$SKID_BIN_DIR/skidplane-settings" ] ||
  { echo "skipped: this build has no desktop programs to package"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$SKID_BUILD_DIR/CMakeCache.txt")

build_package() { # generator (DEB, RPM): into $work/package
  timeout 300 cpack -G "$1" --config "$SKID_BUILD_DIR/CPackConfig.cmake" -B "$work/package" \
    >"$work/cpack-$1.log" 2>&1 || { cat "$work/cpack-$1.log"; fail "cpack -G $1"; }
}

# Unpacked anywhere, the programs find their data folder beside them.
check_unpacked_tree() { # root
  XDG_CONFIG_HOME=$work/config timeout 300 "$1/usr/bin/skidplane-render" --seed 5 --frames 4 --every 1 \
    --size 320x200 --cars 4 --out "$work/frames" >"$work/render.log" 2>&1 ||
    { cat "$work/render.log"; fail "the unpacked renderer"; }
  [ "$(ls "$work/frames" | wc -l)" -eq 4 ] || fail "not 4 frames: $(ls "$work/frames")"
  XDG_CONFIG_HOME=$work/config timeout 120 "$1/usr/bin/skidpack" check "$1/usr/share/skidplane/"*.car \
    "$1/usr/share/skidplane/b1.mrw" >/dev/null || fail "the unpacked packs do not load"
}
