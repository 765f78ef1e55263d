#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# With the longest --delay the saver holds a frame back for a second, yet a key
# in the middle of that wait ends it: the wait between frames reads the
# display. How soon is printed, not judged (a loaded machine may take its
# time); the bound is a hang check. A longer delay, or one that would wrap
# round, is refused before anything starts.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool
[ -x "$SKID_BIN_DIR/skidplane" ] || { echo "skipped: no skidplane (X11 or GLX missing at build time)"; exit 77; }
export SKIDPLANE_MESSAGES=stderr

for delay in 1000001 4294967296 9223372036854775807; do
  code=0
  "$SKID_BIN_DIR/skidplane" --fullscreen --delay "$delay" >"$skid_work/refused.log" 2>&1 || code=$?
  [ "$code" -eq 2 ] && grep -q "from 0 to 1000000" "$skid_work/refused.log" ||
    { echo "--delay $delay was not refused (exit $code)"; cat "$skid_work/refused.log"; exit 1; }
done

skid_start_xvfb
"$SKID_BIN_DIR/skidplane" --fullscreen --delay 1000000 --seed 3 >"$skid_work/saver.log" 2>&1 &
saver=$!
skid_pids+=($saver)
skid_wait_shown "$saver"
sleep 0.3  # not a wait for anything: it puts the key in the middle of a second-long delay
xdotool key space
took=$(skid_ms_until_gone "$saver" 30000)
echo "ended ${took} ms after the key"
[ "$took" -lt 30000 ] || { echo "the saver was still running 30 s after the key (a hang check)"; cat "$skid_work/saver.log"; exit 1; }
[ "$(skid_exit_code "$saver")" -eq 0 ] || { echo "exit code after the key"; cat "$skid_work/saver.log"; exit 1; }
