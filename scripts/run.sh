#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Sets up what is missing, builds, and runs the saver: in a window where a display
# exists, otherwise a headless render whose output folder it prints.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SKID_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh"
if [ -n "${DISPLAY:-}" ] && [ -x "$build_dir/bin/skidplane" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$build_dir/bin/skidplane" --window "$@"
fi
out=${SKID_OUT:-$here/out/render}
exec "$build_dir/bin/skidplane-render" --out "$out" --contact-sheet "$out/contact-sheet.png" "$@"
