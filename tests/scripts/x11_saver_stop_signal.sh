#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# XScreenSaver stops its hacks with SIGTERM, and the screen must come back at
# once: the saver is gone within a second even when its frame never ends (here a
# buffer swap made to hang by a preloaded library of the tests).
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool
stall="$SKID_BIN_DIR/libskidplane-stall-frames.so"
[ -x "$SKID_BIN_DIR/skidplane" ] && [ -f "$stall" ] || { echo "skipped: no skidplane (X11 or GLX missing at build time)"; exit 77; }
export SKIDPLANE_MESSAGES=stderr
skid_start_xvfb

for signal in TERM INT; do
  rm -f "$skid_work/stall"
  SKID_STALL_FILE="$skid_work/stall" LD_PRELOAD="$stall" "$SKID_BIN_DIR/skidplane" --window >"$skid_work/saver.log" 2>&1 &
  saver=$!
  skid_pids+=($saver)
  timeout 60 xdotool search --sync --name "^3D Skidplane$" >/dev/null || { echo "no saver window"; cat "$skid_work/saver.log"; exit 1; }
  rm -f "$skid_work/stall.stalled"
  touch "$skid_work/stall"  # the next frame never ends
  skid_wait_until "$saver" 30 test -e "$skid_work/stall.stalled" ||
    { echo "the saver never reached a stuck frame"; cat "$skid_work/saver.log"; exit 1; }
  kill -0 "$saver" || { echo "the saver ended before the signal"; cat "$skid_work/saver.log"; exit 1; }
  # A hang check, not a speed check: the saver gives itself under a second, the
  # rest is slack for a busy machine. Before, it stayed until killed with
  # SIGKILL, as the guard does here.
  (sleep 5 && kill -KILL "$saver" 2>/dev/null) &
  guard=$!
  sent=$(date +%s%N)
  kill "-$signal" "$saver"
  code=0
  wait "$saver" || code=$?
  took=$((($(date +%s%N) - sent) / 1000000))
  kill "$guard" 2>/dev/null || true
  [ "$code" -ne 137 ] || { echo "still running five seconds after SIG$signal in a stuck frame"; exit 1; }
  [ "$code" -ne 0 ] || { echo "a stuck frame cut short reads as a clean end"; exit 1; }
  echo "SIG$signal in a stuck frame: gone after about $took ms, exit status $code"
done
