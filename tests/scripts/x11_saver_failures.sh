#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The saver's failures on a desktop: a display without GLX gives the window
# failure message (on standard error, and in a message window that answers to
# Return) and exit code 1; no display at all gives a clear message. Locking is
# XScreenSaver's job on X11: --lock and --lock-after are refused, never ignored.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool
[ -x "$SKID_BIN_DIR/skidplane" ] || { echo "skipped: no skidplane (X11 or GLX missing at build time)"; exit 77; }

expected="Error Creating Window: Sorry dude. Can't set the pixel format."
code=0
DISPLAY= "$SKID_BIN_DIR/skidplane" /s 2>"$skid_work/nodisplay.log" || code=$?
[ "$code" -eq 1 ] || { echo "no display: exit code $code"; exit 1; }
grep -q "cannot open the X display" "$skid_work/nodisplay.log" || { cat "$skid_work/nodisplay.log"; exit 1; }

for lock in "--lock" "--fullscreen --lock-after 5"; do
  code=0
  # shellcheck disable=SC2086
  DISPLAY=:0 timeout 20 "$SKID_BIN_DIR/skidplane" --x11 $lock 2>"$skid_work/lock.log" || code=$?
  [ "$code" -eq 2 ] || { echo "$lock on X11: exit code $code"; cat "$skid_work/lock.log"; exit 1; }
  grep -q "On X11, locking the screen is XScreenSaver's job" "$skid_work/lock.log" || { cat "$skid_work/lock.log"; exit 1; }
done

skid_start_xvfb -extension GLX
code=0
SKIDPLANE_MESSAGES=stderr "$SKID_BIN_DIR/skidplane" /s 2>"$skid_work/stderr.log" || code=$?
[ "$code" -eq 1 ] || { echo "without GLX: exit code $code"; cat "$skid_work/stderr.log"; exit 1; }
grep -qxF "$expected" "$skid_work/stderr.log" || { cat "$skid_work/stderr.log"; exit 1; }

"$SKID_BIN_DIR/skidplane" /s 2>"$skid_work/window.log" &
saver=$!
skid_pids+=($saver)
message=$(xdotool search --sync --name "^Error Creating Window$")
[ -n "$message" ] || { echo "no message window"; exit 1; }
kill -0 "$saver" || { echo "the saver did not wait for the message to be read"; cat "$skid_work/window.log"; exit 1; }
xwininfo -id "$message" | grep -q "IsViewable" || { echo "the message window is not shown"; exit 1; }
# The window goes at the key press, so no key release is sent after it.
xdotool keydown --window "$message" Return
skid_wait_gone "$saver" 10 || { echo "Return did not answer the message within 10 s (a hang check)"; exit 1; }
[ "$(skid_exit_code "$saver")" -eq 1 ] || { echo "exit code after the message"; exit 1; }
grep -qxF "$expected" "$skid_work/window.log"
echo "failures: clear messages and exit code 1"
