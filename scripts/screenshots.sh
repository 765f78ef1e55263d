#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Takes the pictures in docs/ on a virtual display of its own: the saver full screen
# over a made-up desktop (docs/saver.png) and the settings dialog
# (docs/settings-dialog.png). Builds first if the programs are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SKID_BUILD_DIR:-$here/build}
bin="$build_dir/bin"
[ -x "$bin/skidplane" ] && [ -x "$bin/skidplane-settings" ] && [ -x "$bin/skidplane-xshot" ] ||
  "$here/scripts/setup.sh" --tests  # Xvfb, xdotool and skidplane-xshot come with the tests

source "$here/tests/support/work_folder.bash"
work=$skid_work
declare -n pids=skid_pids
# The pictures show the default settings, never the user's own.
export XDG_CONFIG_HOME="$work/config" SKIDPLANE_MESSAGES=stderr

Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x640x24 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for i in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$bin/skidplane-xshot" fake-desktop
"$bin/skidplane" /s --seed 11 --cars 8 2>"$work/saver.log" &
saver=$!
pids+=($saver)
# Windows come and go while the saver starts, so the search is retried.
for i in $(seq 600); do
  xdotool search --onlyvisible --name "^3D Skidplane$" >/dev/null 2>&1 && break
  sleep 0.1
done
# Time for the camera to leave the view from above and the cars to leave marks.
sleep "${SKID_SCREENSHOT_DELAY:-10}"
"$bin/skidplane-xshot" shot "$here/docs/saver.png" >/dev/null
kill "$saver"

"$bin/skidplane-settings" 2>"$work/dialog.log" &
pids+=($!)
window=$(timeout 30 xdotool search --sync --name "^3D Skidplane Screen Saver Settings$" | head -1)
sleep 1
"$bin/skidplane-xshot" shot "$here/docs/settings-dialog.png" --window "$window" >/dev/null
echo "Wrote docs/saver.png and docs/settings-dialog.png"
