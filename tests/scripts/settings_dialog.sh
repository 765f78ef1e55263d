#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The GTK settings dialog on a virtual display: it opens with the stored settings,
# Escape closes it without writing anything, and Return (OK has the focus) saves
# what it shows, here after one click on the car-count bar's right arrow.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool python3
[ -x "$SKID_BIN_DIR/skidplane-settings" ] || { echo "skipped: no skidplane-settings (GTK 3 missing at build time)"; exit 77; }
export SKIDPLANE_MESSAGES=stderr
skid_start_xvfb

settings="$XDG_CONFIG_HOME/Mirthwerk/Skidplane.conf"
mkdir -p "$(dirname "$settings")"
printf 'NumCars = 42\nNumSkids = 700\nCarSize = 60\nWantSky = 0\nBGType = 1\nBGPath = "/pictures/"\nPrimaryOnly = 1\n' >"$settings"
cp "$settings" "$skid_work/stored.conf"

# The live preview moves in the product picture's pane (template box 7,7 in
# dialog units); the controls are what these shots compare, everywhere else.
pane=(12 12 270 300)
# same_controls A B: true when the two shots differ only inside the pane.
same_controls() {
  [ "$(python3 "$SKID_SOURCE_DIR/tests/support/png_pixels.py" changed "$skid_work/$1.png" "$skid_work/$2.png" \
    "${pane[@]}" | awk '$1 == "outside" { print $2 }')" = 0 ]
}

# wait_settled NAME: waits until two shots of the dialog in a row show the same
# controls (what the pointer's arrival lit up is drawn); the last is NAME.
wait_settled() {
  local i
  skid_shot "$1" --window "$window"
  for i in $(seq 100); do
    cp "$skid_work/$1.png" "$skid_work/$1.was.png"
    skid_shot "$1" --window "$window"
    same_controls "$1" "$1.was" && return 0
    sleep 0.1
  done
  echo "the dialog never stopped changing"; exit 1
}

close_with() {
  xdotool windowfocus "$window" key "$1"
  skid_wait_gone "$dialog" 10 || { echo "$1 did not close the dialog within 10 s (a hang check)"; exit 1; }
  [ "$(skid_exit_code "$dialog")" -eq 0 ] || { echo "the dialog failed"; cat "$skid_work/dialog.log"; exit 1; }
}

skid_open_settings_dialog
close_with Escape
cmp "$settings" "$skid_work/stored.conf" || { echo "Escape wrote the settings"; exit 1; }

skid_open_settings_dialog
# The right arrow of "Number of Cars": template box 206,172 156x11 in dialog units.
xdotool mousemove --window "$window" 537 289
wait_settled hovered
xdotool click 1
# The click has been handled once the count shown has changed.
for i in $(seq 100); do
  skid_shot clicked --window "$window"
  same_controls clicked hovered || break
  sleep 0.1
done
! same_controls clicked hovered || { echo "the click changed nothing in the dialog"; exit 1; }
close_with Return
for expected in 'NumCars = 43' 'NumSkids = 700' 'CarSize = 60' 'WantSky = 0' 'TileBG = 1' 'BGType = 1' \
  'BGPath = "/pictures/"' 'PrimaryOnly = 1' 'DataSelection = multi "\0"'; do
  grep -qxF "$expected" "$settings" || { echo "saved without '$expected':"; cat "$settings"; exit 1; }
done
# Saving that fails (here "Mirthwerk" is a file) says so and leaves the dialog open
# with what it shows (the defaults: nothing could be read); once the way is clear,
# OK saves those very values.
folder=$(dirname "$settings")
mv "$folder" "$skid_work/kept"
touch "$folder"
skid_open_settings_dialog
xdotool windowfocus "$window" key Return
skid_wait_until "$dialog" 10 grep -qF "Error!: Unable to save settings!" "$skid_work/dialog.log" || true
grep -qF "Error!: Unable to save settings!" "$skid_work/dialog.log" || { echo "no message"; cat "$skid_work/dialog.log"; exit 1; }
# Still open after the message; that it stays open the Return below proves,
# which this same dialog must take to save.
kill -0 "$dialog" 2>/dev/null || { echo "the dialog closed although saving failed"; cat "$skid_work/dialog.log"; exit 1; }
rm "$folder"
mv "$skid_work/kept" "$folder"
close_with Return
grep -qxF 'NumCars = 5' "$settings" || { echo "the dialog's values were not kept:"; cat "$settings"; exit 1; }
echo "settings dialog: opened, Escape kept the settings, Return saved them, a failed save kept the dialog open"
