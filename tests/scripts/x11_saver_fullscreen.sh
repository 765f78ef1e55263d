#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The saver full screen on a virtual display: it covers the screen, lays the grab
# of the desktop on the ground, and a key press or a mouse move ends it at once;
# a nudge of the mouse does not; --fps writes the frame rate in the lower-left corner.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool
[ -x "$SKID_BIN_DIR/skidplane" ] || { echo "skipped: no skidplane (X11 or GLX missing at build time)"; exit 77; }
export SKIDPLANE_MESSAGES=stderr
skid_start_xvfb

# An orange desktop, so the grab shows on the ground.
"$SKID_BIN_DIR/skidplane-xshot" fill-root ff6000

# run_until HOW [options]: the saver until a key or a mouse move (HOW), its last
# shot in HOW.png.
run_until() {
  local how=$1
  shift
  "$SKID_BIN_DIR/skidplane" /s --seed 3 "$@" >"$skid_work/$how.log" 2>&1 &
  local saver=$!
  skid_pids+=($saver)
  skid_wait_shown "$saver"
  skid_wait_lit "$saver" "$how" 95 --like ff6000 || exit 1
  # With --fps, until the first rate has replaced "FPS: -" (64 yellow dots).
  local i
  for i in $(seq 150); do
    [ $# -eq 0 ] || [ "$(skid_figure "$skid_work/$how.txt" corner_yellow)" -ge 80 ] && break
    sleep 0.2
    skid_shot "$how" --like ff6000
  done
  case $how in
    key) xdotool key space ;;
    mouse)
      # A nudge of the desk within the slack leaves it running: frames drawn
      # after it show that the saver has handled it.
      xdotool mousemove_relative -- 3 -3
      skid_wait_redrawn "$saver" nudged || { echo "a nudge of three pixels ended the saver"; exit 1; }
      xdotool mousemove_relative -- 40 30
      ;;
  esac
  skid_wait_gone "$saver" 10 || { echo "hang: still running 10 s after the $how (a hang check, not a speed check)"; exit 1; }
  [ "$(skid_exit_code "$saver")" -eq 0 ] || { echo "exit code after the $how"; cat "$skid_work/$how.log"; exit 1; }
}

run_until key
lit=$(skid_figure "$skid_work/key.txt" lit)
like=$(skid_figure "$skid_work/key.txt" like)
echo "lit $lit%, like the desktop $like%"
[ "$lit" -ge 95 ] || { echo "the saver did not cover the screen"; exit 1; }
[ "$like" -ge 30 ] || { echo "the ground does not show the grab of the desktop"; exit 1; }
run_until mouse --fps
# "FPS: -" has 64 yellow dots; the rate, digits and a point, more.
without=$(skid_figure "$skid_work/key.txt" corner_yellow)
with=$(skid_figure "$skid_work/mouse.txt" corner_yellow)
echo "yellow in the lower-left corner: $without without --fps, $with with it"
[ "$without" -le 10 ] || { echo "yellow in the corner without --fps"; exit 1; }
[ "$with" -ge 80 ] || { echo "no frame rate in the corner with --fps"; exit 1; }
# The saver leaves the desktop as it was, once the server has noticed it is gone.
for i in $(seq 20); do
  skid_shot after --like ff6000
  [ "$(skid_figure "$skid_work/after.txt" like)" -ge 99 ] && break
  sleep 0.1
done
[ "$(skid_figure "$skid_work/after.txt" like)" -ge 99 ] || { echo "the saver left something on the screen"; exit 1; }
echo "full screen: drew, showed the frame rate on --fps, ended on a key and on a mouse move, outlasted a nudge"
