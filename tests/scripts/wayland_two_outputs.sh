#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The saver on a headless sway with two outputs, its keyboard and pointer plugged
# in before it starts: spanning, both are covered by one scene, also when one of
# them has twice the pixel density; on the primary output only, the other one is
# black. A keyboard and pointer plugged in again while it runs end nothing.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/wayland.bash"
skid_need_tools sway swaybg swaymsg grim python3 timeout
grep -q libwayland-client <(ldd "$SKID_BIN_DIR/skidplane" 2>/dev/null) ||
  { echo "skipped: skidplane was built without Wayland"; exit 77; }

orange=ff6000
skid_picture "$skid_work/orange.png" $orange
skid_start_sway 2 "$skid_work/orange.png"
first=$(skid_output 1)
second=$(skid_output 2)
skid_plug_devices

# run_with SPAN_OPTION [replug]: the saver until both outputs show it (or the
# second one black), in shots of each output, SPAN_OPTION-1 and SPAN_OPTION-2;
# with replug, the devices are plugged in again once it shows, which must not
# end it.
run_with() {
  local option=$1 replug=${2:-} i
  timeout 120 "$SKID_BIN_DIR/skidplane" /s --seed 3 --cars 6 "$option" >"$skid_work/$option.log" 2>&1 &
  local saver=$!
  skid_pids+=($saver)
  for i in $(seq 150); do
    kill -0 "$saver" 2>/dev/null || { echo "the saver ended early:"; cat "$skid_work/$option.log"; exit 1; }
    skid_wl_shot "$option-1" "$first" 2>/dev/null && skid_wl_shot "$option-2" "$second" 2>/dev/null &&
      [ "$(skid_changed wallpaper "$option-1")" -ge 500 ] && [ "$(skid_changed wallpaper "$option-2")" -ge 500 ] && break
    sleep 0.2
  done
  if [ -n "$replug" ]; then
    skid_replug_devices
    kill -0 "$saver" 2>/dev/null || { echo "plugging devices in ended the saver"; exit 1; }
  fi
  kill -TERM "$saver"
  # A hang check, not a speed check: how soon SIGTERM ends the saver is the
  # start benchmark's to measure.
  skid_wait_gone "$saver" 10 || { echo "hang: still running 10 s after SIGTERM"; exit 1; }
  echo "$option: first output lit $(skid_figure "$skid_work/$option-1.txt" lit)%," \
    "second lit $(skid_figure "$skid_work/$option-2.txt" lit)%"
}

run_with --all-monitors
[ "$(skid_figure "$skid_work/--all-monitors-1.txt" lit)" -ge 95 ] || { echo "the first output is not covered"; exit 1; }
[ "$(skid_figure "$skid_work/--all-monitors-2.txt" lit)" -ge 95 ] || { echo "the second output is not covered"; exit 1; }

run_with --primary-only replug
[ "$(skid_figure "$skid_work/--primary-only-1.txt" lit)" -ge 95 ] || { echo "the primary output is not covered"; exit 1; }
[ "$(skid_figure "$skid_work/--primary-only-2.txt" lit)" -le 1 ] || { echo "the second output is not black"; exit 1; }
# The second output at scale 2: the same picture, in twice the pixels each way.
timeout 5 swaymsg output "$second" scale 2 >/dev/null
run_with --all-monitors
[ "$(skid_figure "$skid_work/--all-monitors-1.txt" lit)" -ge 95 ] || { echo "scale 2: the first output is not covered"; exit 1; }
[ "$(skid_figure "$skid_work/--all-monitors-2.txt" lit)" -ge 95 ] || { echo "scale 2: the second output is not covered"; exit 1; }
echo "two outputs: spanned, also at two scales, and primary only with the other black"
