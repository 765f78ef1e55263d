#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The settings dialog's live preview on a virtual display: the saver moves in the
# picture's pane and nowhere else, lies on the screen the dialog opened over,
# shows more cars at once when the car-count bar goes to its right end, lies on
# a random picture once "Load Random Image" is chosen, stops while the dialog is
# hidden and with it, and Cancel still writes nothing; without OpenGL the
# product picture stays.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool python3
[ -x "$SKID_BIN_DIR/skidplane-settings" ] || { echo "skipped: no skidplane-settings (GTK 3 missing at build time)"; exit 77; }
[ -x "$SKID_BIN_DIR/skidplane-preview" ] || { echo "skipped: no skidplane-preview"; exit 77; }
export SKIDPLANE_MESSAGES=stderr LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
# The preview's private folder goes where this script can see it go again.
export XDG_RUNTIME_DIR="$skid_work/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
pixels() { python3 "$SKID_SOURCE_DIR/tests/support/png_pixels.py" "$@"; }
figure() { pixels "${@:2}" | awk -v name="$1" '$1 == name { print int($2) }'; }

ground=3060c0 marker=ff00ff
skid_start_xvfb
"$SKID_BIN_DIR/skidplane-xshot" fill-root "$ground" >/dev/null
mkdir -p "$skid_work/pictures"
pixels bmp "$skid_work/pictures/marker.bmp" 64 48 "$marker"

settings="$XDG_CONFIG_HOME/Mirthwerk/Skidplane.conf"
mkdir -p "$(dirname "$settings")"
printf 'NumCars = 2\nNumSkids = 10\nCarSize = 60\nWantSky = 0\nBGType = 0\nBGPath = "%s/pictures/"\n' \
  "$skid_work" >"$settings"
cp "$settings" "$skid_work/stored.conf"

"$SKID_BIN_DIR/skidplane-settings" >"$skid_work/dialog.log" 2>&1 &
dialog=$!
skid_pids+=($dialog)
window=$(timeout 30 xdotool search --sync --name "^3D Skidplane Screen Saver Settings$" | head -1) || true
[ -n "$window" ] || { echo "the dialog did not open"; cat "$skid_work/dialog.log"; exit 1; }
xdotool mousemove 0 0  # no pointer over the dialog, so no tooltip comes and goes

# The pane: the product picture's place, template box 7,7 in dialog units, inside
# its sunken frame.
pane=(12 12 270 300)
shot() { "$SKID_BIN_DIR/skidplane-xshot" shot "$skid_work/$1.png" --window "$window" >/dev/null; }
# Waits until the pane shows mostly the given colour, the saver's ground.
wait_for_ground() {
  local i
  for i in $(seq 100); do
    shot "$2"
    [ "$(figure like like "$skid_work/$2.png" "${pane[@]}" "$1")" -ge 50 ] && return 0
    sleep 0.1
  done
  echo "the pane never showed the ground $1:"; cat "$skid_work/dialog.log"
  return 1
}
preview_folders() { ls -d "$XDG_RUNTIME_DIR"/skidplane-preview-* 2>/dev/null || true; }
preview_child() { pgrep -P "$dialog" -f skidplane-preview || true; }

wait_for_ground "$ground" grab
sleep 1
shot first
sleep 1
shot second
inside=$(figure inside changed "$skid_work/first.png" "$skid_work/second.png" "${pane[@]}")
outside=$(figure outside changed "$skid_work/first.png" "$skid_work/second.png" "${pane[@]}")
[ "$inside" -gt 20 ] || { echo "the preview does not move: $inside pixels changed in the pane"; exit 1; }
[ "$outside" -eq 0 ] || { echo "$outside pixels changed outside the pane"; exit 1; }
fewest=$(figure unlike unlike "$skid_work/first.png" "${pane[@]}" "$ground")

# Page clicks in the car-count bar's trough, right of its thumb, up to the right end.
# The new world's first frame comes on its own time, a second or less on an
# idle machine; it is waited for, and the time is reported, not judged.
for i in $(seq 10); do xdotool mousemove --window "$window" 520 289 click 1; sleep 0.05; done
xdotool mousemove 0 0
clicked=${EPOCHREALTIME/./}
for i in $(seq 100); do
  shot most
  most=$(figure unlike unlike "$skid_work/most.png" "${pane[@]}" "$ground")
  [ "$most" -gt $((fewest * 3 + 100)) ] && break
  sleep 0.2
done
[ "$most" -gt $((fewest * 3 + 100)) ] ||
  { echo "no more cars after the bar's right end: $most pixels of cars, $fewest at the left end"; exit 1; }
more_cars_ms=$(((${EPOCHREALTIME/./} - clicked) / 1000))

# The wheel over the background's drop-down list moves it on, to "Load Random Image".
xdotool mousemove --window "$window" 420 188 click 5 sleep 0.2 click 5
xdotool mousemove 0 0
wait_for_ground "$marker" random

# Hidden, the dialog runs no saver; shown again, it runs one anew.
[ -n "$(preview_child)" ] || { echo "no preview process"; exit 1; }
xdotool windowunmap --sync "$window"
for i in $(seq 50); do [ -z "$(preview_child)" ] && break; sleep 0.1; done
[ -z "$(preview_child)" ] || { echo "the preview runs on while the dialog is hidden"; exit 1; }
xdotool windowmap --sync "$window"
wait_for_ground "$marker" shown_again
child=$(preview_child)

xdotool windowfocus --sync "$window" key Escape
skid_wait_gone "$dialog" 5 || { echo "Escape did not close the dialog"; exit 1; }
[ "$(skid_exit_code "$dialog")" -eq 0 ] || { echo "the dialog failed"; cat "$skid_work/dialog.log"; exit 1; }
cmp "$settings" "$skid_work/stored.conf" || { echo "Cancel wrote the settings"; exit 1; }
! kill -0 "$child" 2>/dev/null || { echo "the preview outlived the dialog"; exit 1; }
[ -z "$(preview_folders)" ] || { echo "the dialog left files behind:"; ls -lR "$XDG_RUNTIME_DIR"; exit 1; }
# Where OpenGL cannot be had (here Mesa cannot even start), the dialog goes on
# with the product picture, still, in the pane.
ulimit -c 0  # a saver that dies leaves no core behind
GALLIUM_DRIVER=no-such-driver "$SKID_BIN_DIR/skidplane-settings" >"$skid_work/dialog.log" 2>&1 &
dialog=$!
skid_pids+=($dialog)
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$dialog" | head -1) || true
[ -n "$window" ] || { echo "the dialog did not open without OpenGL"; cat "$skid_work/dialog.log"; exit 1; }
xdotool mousemove 0 0
sleep 2
shot still_first
sleep 1
shot still_second
kill -0 "$dialog" || { echo "the dialog ended with the preview"; cat "$skid_work/dialog.log"; exit 1; }
[ "$(figure inside changed "$skid_work/still_first.png" "$skid_work/still_second.png" "${pane[@]}")" -eq 0 ] ||
  { echo "the pane moves without OpenGL"; exit 1; }
[ "$(figure like like "$skid_work/still_second.png" "${pane[@]}" "$ground")" -lt 20 ] ||
  { echo "the pane shows the ground, not the picture, without OpenGL"; exit 1; }
xdotool windowfocus --sync "$window" key Escape
skid_wait_gone "$dialog" 5 || { echo "Escape did not close the dialog without OpenGL"; exit 1; }

echo "settings preview: moves in the pane only; $fewest pixels of cars at the fewest, $most at the most" \
  "${more_cars_ms} ms after the last click;" \
  "the random picture lies under it; it stops while hidden and with the dialog; Cancel kept the settings;" \
  "without OpenGL the picture stays"
