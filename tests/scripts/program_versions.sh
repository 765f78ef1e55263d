#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Every program answers --version with one line, its name and the project's
# version as CMake knows it, and ends with 0.
set -uo pipefail
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$SKID_BUILD_DIR/CMakeCache.txt")
[ -n "$version" ] || { echo "FAILED: no project version in $SKID_BUILD_DIR/CMakeCache.txt"; exit 1; }
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
checked=0
for program in skidplane skidplane-settings skidplane-render skidpack skidpack-gl; do
  if [ ! -x "$SKID_BIN_DIR/$program" ]; then
    # Only the desktop programs depend on what the machine has (X11, GTK).
    case $program in skidplane | skidplane-settings) echo "$program: not built here"; continue ;; esac
    echo "FAILED: $program is not built"; status=1; continue
  fi
  # No display: --version must not need one.
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$SKID_BIN_DIR/$program" --version 2>"$errors")
  code=$?
  if [ "$code" -ne 0 ] || [ "$output" != "$program $version" ] || [ -s "$errors" ]; then
    echo "FAILED: $program --version said '$output' (exit $code), want '$program $version'"
    cat "$errors"
    status=1
  fi
  checked=$((checked + 1))
done
[ "$status" -eq 0 ] && echo "$checked programs answer --version with $version"
exit $status
