#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The saver inside a window another program made (a preview, XScreenSaver's
# window): it draws there, input does not end it, and it ends when the window goes
# away or when it is told to stop.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool xev
[ -x "$SKID_BIN_DIR/skidplane" ] || { echo "skipped: no skidplane (X11 or GLX missing at build time)"; exit 77; }
export SKIDPLANE_MESSAGES=stderr
skid_start_xvfb
# An orange desktop: the grab a preview makes shows it on the ground.
"$SKID_BIN_DIR/skidplane-xshot" fill-root ff6000

# xev makes an ordinary window (black, with -rv) and says its id; it must not
# take the map requests of its children (as it does with every event selected).
# Each says it in a file of its own: the one before may still be in the last.
hosts=0
open_host_window() {
  hosts=$((hosts + 1))
  local said="$skid_work/xev-$hosts.out"
  xev -rv -event structure -geometry 320x240+40+40 >"$said" 2>&1 &
  host=$!
  skid_pids+=($host)
  local i
  for i in $(seq 50); do
    window=$(grep -so "Outer window is 0x[0-9a-f]*" "$said" | awk '{print $4}') || true
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  echo "xev made no window"; exit 1
}

start_saver() {
  "$SKID_BIN_DIR/skidplane" "$@" >"$skid_work/saver.log" 2>&1 &
  saver=$!
  skid_pids+=($saver)
  skid_wait_lit "$saver" inside 90 --window "$window"
}

# Windows' preview form; input over it is the host's business.
open_host_window
start_saver /p "$((window))"
xdotool mousemove 100 100 key space
# Frames drawn after the input show that the saver has had it.
skid_wait_redrawn "$saver" previewed --window "$window" || { echo "input ended the preview"; exit 1; }
kill "$host"
skid_wait_gone "$saver" 10 || { echo "hang: still running 10 s after its window went (a hang check, not a speed check)"; exit 1; }

# XScreenSaver's form: the desktop is covered, so the grab is the picture the
# daemon left on the window; the saver stops when told to, as XScreenSaver tells it.
open_host_window
"$SKID_BIN_DIR/skidplane-xshot" offer-screenshot "$window" 0060ff
XSCREENSAVER_WINDOW=$window start_saver --root
skid_shot inside --window "$window" --like 0060ff
[ "$(skid_figure "$skid_work/inside.txt" like)" -ge 30 ] || { echo "the ground does not show XScreenSaver's grab"; exit 1; }
kill -TERM "$saver"
skid_wait_gone "$saver" 10 || { echo "hang: still running 10 s after SIGTERM (a hang check, not a speed check)"; exit 1; }
code=$(skid_exit_code "$saver"); [ "$code" -eq 0 ] || { echo "SIGTERM gave exit code $code"; cat "$skid_work/saver.log"; exit 1; }
echo "in a window: drew, ignored input, ended with the window and on SIGTERM"
