#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# On a headless sway, with the longest --delay the saver holds a frame back for a
# second, yet a key ends it within 200 ms: the wait between frames reads the
# compositor.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/wayland.bash"
skid_need_tools sway swaybg swaymsg grim wtype timeout
grep -q libwayland-client <(ldd "$SKID_BIN_DIR/skidplane" 2>/dev/null) ||
  { echo "skipped: skidplane was built without Wayland"; exit 77; }

orange=ff6000
skid_picture "$skid_work/orange.png" $orange
skid_start_sway 1 "$skid_work/orange.png"
first=$(skid_output 1)

timeout 120 "$SKID_BIN_DIR/skidplane" --fullscreen --delay 1000000 --seed 3 --background grab \
  >"$skid_work/saver.log" 2>&1 &
saver=$!
skid_pids+=($saver)
skid_wait_covered "$saver" covered "$first" $orange || { cat "$skid_work/saver.log"; exit 1; }
# wtype announces its keyboard, waits 300 ms for the saver to take it in, then
# types: the key goes out as wtype ends, in the middle of a second-long wait.
timeout 10 wtype -s 300 -k space
took=$(skid_ms_until_gone "$saver" 3000)
echo "ended ${took} ms after the key"
[ "$took" -le 200 ] || { echo "the saver kept waiting out its delay"; cat "$skid_work/saver.log"; exit 1; }
[ "$(skid_exit_code "$saver")" -eq 0 ] || { echo "exit code after the key"; cat "$skid_work/saver.log"; exit 1; }
