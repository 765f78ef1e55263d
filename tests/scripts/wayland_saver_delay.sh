#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# On a headless sway whose keyboard was plugged in before the saver started,
# with the longest --delay the saver holds a frame back for a second, yet a key
# ends it: the wait between frames reads the compositor. The key comes from the
# keyboard plugged in first, and from one plugged in again while the saver runs.
# How long it took is printed; the speed itself is no assertion here.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/wayland.bash"
skid_need_tools sway swaybg swaymsg grim wtype timeout
grep -q libwayland-client <(ldd "$SKID_BIN_DIR/skidplane" 2>/dev/null) ||
  { echo "skipped: skidplane was built without Wayland"; exit 77; }

orange=ff6000
skid_picture "$skid_work/orange.png" $orange
skid_start_sway 1 "$skid_work/orange.png"
first=$(skid_output 1)
skid_plug_devices

# The key from the keyboard that was there first, then from one plugged in
# again while the saver runs.
for keyboard in first replugged; do
  timeout 120 "$SKID_BIN_DIR/skidplane" --fullscreen --delay 1000000 --seed 3 --background grab \
    >"$skid_work/saver.log" 2>&1 &
  saver=$!
  skid_pids+=($saver)
  skid_wait_covered "$saver" covered "$first" $orange || { cat "$skid_work/saver.log"; exit 1; }
  [ "$keyboard" = first ] || skid_replug_devices
  # The key goes out in the middle of a second-long wait.
  timeout 10 wtype -k space
  took=$(skid_ms_until_gone "$saver" 10000)
  echo "the keyboard $keyboard: ended ${took} ms after the key"
  # A hang check, not a speed test: only a saver that stopped reading the
  # compositor is still there after 5 s.
  [ "$took" -le 5000 ] ||
    { echo "hang check: the saver did not end 5 s after the key"; cat "$skid_work/saver.log"; exit 1; }
  [ "$(skid_exit_code "$saver")" -eq 0 ] || { echo "exit code after the key"; cat "$skid_work/saver.log"; exit 1; }
done
