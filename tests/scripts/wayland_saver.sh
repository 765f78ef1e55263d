#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The saver on a headless sway whose keyboard and pointer were plugged in before
# it started, as on a real machine: it covers the output with the copy of the
# desktop on its ground and cars driving, with the frame rate in the corner on
# --fps only; a key, SIGTERM, moving the pointer beyond a nudge or a click ends
# it, also through a keyboard and pointer plugged in again
# while it runs; an ordinary window closes on Q only; without screen copy the
# wallpaper takes the copy's place, with no wait and no message; swayidle
# starts it.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/wayland.bash"
export XDG_CURRENT_DESKTOP=GNOME  # the wallpaper it falls back on is written as GNOME's
skid_need_tools sway swaybg swaymsg grim wtype swayidle python3 timeout
[ -x "$SKID_BIN_DIR/skidplane-wlpointer" ] || { echo "skipped: no skidplane-wlpointer (tests built without Wayland)"; exit 77; }
grep -q libwayland-client <(ldd "$SKID_BIN_DIR/skidplane" 2>/dev/null) ||
  { echo "skipped: skidplane was built without Wayland"; exit 77; }

orange=ff6000
blue=0030ff
skid_picture "$skid_work/orange.png" $orange
skid_picture "$skid_work/blue.png" $blue

# start_saver NAME [options]: the full-screen saver, its log in NAME.log; its id
# in $saver.
start_saver() {
  local name=$1
  shift
  timeout 120 "$SKID_BIN_DIR/skidplane" /s --seed 3 --cars 6 "$@" >"$skid_work/$name.log" 2>&1 &
  saver=$!
  skid_pids+=($saver)
}

# wait_covered NAME OUTPUT: the saver covers the output; a shot in NAME.
wait_covered() {
  skid_wait_covered "$saver" "$1" "$2" $orange || { cat "$skid_work/$1.log"; exit 1; }
}

# ends_within_a_second HOW: the saver is gone a second after HOW, with code 0.
ends_within_a_second() {
  skid_wait_gone "$saver" 10 || { echo "hang: still running 10 s after the $1 (a hang check, not a speed check)"; exit 1; }
  [ "$(skid_exit_code "$saver")" -eq 0 ] || { echo "exit code after the $1"; exit 1; }
}

skid_start_sway 1 "$skid_work/orange.png"
first=$(skid_output 1)
skid_plug_devices

start_saver grab --background grab
wait_covered grab "$first"
lit=$(skid_figure "$skid_work/grab.txt" lit)
like=$(skid_figure "$skid_work/grab.txt" like)
echo "covered: lit $lit%, like the desktop $like%"
[ "$lit" -ge 95 ] || { echo "the saver left black where it should draw"; exit 1; }
[ "$like" -ge 30 ] || { echo "the ground does not show the copy of the desktop"; exit 1; }
# Seen from high above, the cars are small: a few pixels in a thousand.
for i in $(seq 20); do
  sleep 0.5
  skid_wl_shot later "$first"
  [ "$(skid_changed grab later)" -ge 3 ] && break
done
echo "changed since: $(skid_changed grab later) per mille"
[ "$(skid_changed grab later)" -ge 3 ] || { echo "nothing moves"; exit 1; }
timeout 10 wtype -k space
ends_within_a_second key

# --fps writes "FPS: -" at once (64 yellow dots), the rate once a second has
# passed: digits and a point, more dots.
start_saver fps --background grab --fps
wait_covered fps "$first"
without=$(skid_figure "$skid_work/later.txt" corner_yellow)
for i in $(seq 50); do
  skid_wl_shot fps "$first"
  [ "$(skid_figure "$skid_work/fps.txt" corner_yellow)" -ge 80 ] && break
  sleep 0.2
done
with=$(skid_figure "$skid_work/fps.txt" corner_yellow)
echo "yellow in the lower-left corner: $without without --fps, $with with it"
[ "$without" -le 10 ] || { echo "yellow in the corner without --fps"; exit 1; }
[ "$with" -ge 80 ] || { echo "no frame rate in the corner with --fps"; exit 1; }
kill -TERM "$saver"
ends_within_a_second SIGTERM

start_saver term
wait_covered term "$first"
kill -TERM "$saver"
ends_within_a_second SIGTERM

# Keyboard and pointer unplugged and plugged in again under the running saver:
# the plugging ends nothing, the new keyboard's key does.
start_saver replugged
wait_covered replugged "$first"
skid_replug_devices
kill -0 "$saver" 2>/dev/null || { echo "plugging devices in ended the saver"; exit 1; }
timeout 10 wtype -k space
ends_within_a_second "key of a keyboard plugged in again"

start_saver mouse
wait_covered mouse "$first"
timeout 10 "$SKID_BIN_DIR/skidplane-wlpointer" move 40 30
ends_within_a_second "pointer move"

# A nudge of the desk leaves it running; a click ends it.
start_saver click
wait_covered click "$first"
timeout 10 "$SKID_BIN_DIR/skidplane-wlpointer" move 2 1
sleep 1
kill -0 "$saver" 2>/dev/null || { echo "a nudge of two pixels ended the saver"; exit 1; }
timeout 10 "$SKID_BIN_DIR/skidplane-wlpointer" click
ends_within_a_second click

# An ordinary window: only Escape or Q closes it, read through the keymap.
timeout 120 "$SKID_BIN_DIR/skidplane" --window --seed 3 --cars 6 >"$skid_work/window.log" 2>&1 &
saver=$!
skid_pids+=($saver)
wait_covered window "$first"
timeout 10 wtype -k space
sleep 1
kill -0 "$saver" 2>/dev/null || { echo "a space closed the window"; exit 1; }
timeout 10 wtype q
ends_within_a_second "q in the window"

# Without screen copy: a socket of ours in front of sway hides it, and the ground
# is the wallpaper GNOME's settings name, read from a key file.
timeout 300 python3 "$SKID_SOURCE_DIR/tests/tools/wayland_filter.py" "$XDG_RUNTIME_DIR/wayland-nocopy" \
  "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" zwlr_screencopy_manager_v1 2>"$skid_work/filter.log" &
skid_pids+=($!)
for i in $(seq 50); do
  [ -S "$XDG_RUNTIME_DIR/wayland-nocopy" ] && break
  sleep 0.1
done
export GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
printf "[org/gnome/desktop/background]\npicture-uri='file://%s'\npicture-options='stretched'\n" \
  "$skid_work/blue.png" >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
# The running sway has a wallpaper of its own: the session names GNOME.
XDG_CURRENT_DESKTOP=GNOME WAYLAND_DISPLAY=wayland-nocopy start_saver nocopy --background grab
wait_covered nocopy "$first"
skid_wl_shot nocopy "$first" $blue
echo "without screen copy: like the wallpaper $(skid_figure "$skid_work/nocopy.txt" like)%"
[ "$(skid_figure "$skid_work/nocopy.txt" like)" -ge 30 ] || { echo "the ground does not show the wallpaper"; exit 1; }
timeout 10 wtype -k space
ends_within_a_second key
if [ -s "$skid_work/nocopy.log" ]; then echo "the saver said something:"; cat "$skid_work/nocopy.log"; exit 1; fi
export GSETTINGS_BACKEND=memory

# Idle for a second: swayidle starts the saver.
skid_start_when_idle "$SKID_BIN_DIR/skidplane" /s --seed 3 --cars 6
wait_covered idle "$first"
timeout 10 wtype -k space
skid_ended_on_key
echo "one output, devices plugged in first: drew, showed the frame rate on --fps, ended on a key, SIGTERM, a key of a keyboard plugged in again, a pointer move and a click, a window closed on q, fell back to the wallpaper, started when idle"
