#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The settings dialog in every language it ships: its title, its labels and its
# background list read back from the dialog itself are the catalogue's words, a
# failed save says so in that language, and no text runs past the room the
# layout gives it: the window grows instead. German runs under LANG=de_DE.UTF-8
# where that locale exists, the others under C.UTF-8 with LANGUAGE.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool gettext
[ -x "$SKID_BIN_DIR/skidplane-settings" ] || { echo "skipped: no skidplane-settings (GTK 3 missing at build time)"; exit 77; }
[ -d "$SKID_BUILD_DIR/locale" ] || { echo "skipped: no catalogues were built (msgfmt missing)"; exit 77; }
export SKIDPLANE_MESSAGES=stderr SKIDPLANE_DIALOG_REPORT="$skid_work/report.txt"
skid_start_xvfb

# What the catalogue says, read by gettext's own tool rather than by the program.
say() { TEXTDOMAINDIR="$SKID_BUILD_DIR/locale" gettext -d skidplane "$1"; }
labels=("Number of Cars" "Car Size" "Amount of Skid Marks" "Display Detailed Sky" "Cancel"
  "Select cars you want included below." "Background Image For Cars To Drive On:")
# A failed save: the settings' folder is a file.
touch "$XDG_CONFIG_HOME/Mirthwerk"

check_language() {
  local language=$1
  rm -f "$SKIDPLANE_DIALOG_REPORT"
  "$SKID_BIN_DIR/skidplane-settings" >"$skid_work/dialog.log" 2>&1 &
  local dialog=$!
  skid_pids+=($dialog)
  local title window=""
  title=$(say "3D Skidplane Screen Saver Settings")
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$dialog" | head -1) || true
  [ -n "$window" ] || { echo "$language: the dialog did not open"; cat "$skid_work/dialog.log"; exit 1; }
  local i
  for i in $(seq 50); do [ -s "$SKIDPLANE_DIALOG_REPORT" ] && break; sleep 0.1; done
  local report="$SKIDPLANE_DIALOG_REPORT"
  [ -s "$report" ] || { echo "$language: no report from the dialog"; exit 1; }

  [ "$title" != "3D Skidplane Screen Saver Settings" ] || { echo "$language: the catalogue has no title"; exit 1; }
  grep -qxF "title	$title" "$report" || { echo "$language: the title is not \"$title\":"; cat "$report"; exit 1; }
  grep -qxF "item	$(say "Grab Current Screen")" "$report" ||
    { echo "$language: the background list is not translated:"; cat "$report"; exit 1; }
  local label shown
  for label in "${labels[@]}"; do
    shown=$(say "$label")
    [ "$shown" != "$label" ] || { echo "$language: \"$label\" has no translation"; exit 1; }
    awk -F'\t' -v text="$shown" '$1 == "text" && $2 == text { found = 1 } END { exit !found }' "$report" ||
      { echo "$language: no control shows \"$shown\" for \"$label\":"; cat "$report"; exit 1; }
  done
  # Each text within the room its place gives it, and inside the window.
  awk -F'\t' -v language="$language" '
    $1 == "window" { window = $2 }
    $1 == "text" && ($4 > $5 || $3 + $4 > window) {
      printf "%s: \"%s\" is cut: %d pixels at %d, room for %d, window %d\n", language, $2, $4, $3, $5, window
      bad = 1
    }
    END { exit bad }' "$report" || exit 1
  local width
  width=$(awk -F'\t' '$1 == "window" { print $2 }' "$report")
  xdotool getwindowgeometry "$window" | grep -q "Geometry: ${width}x" ||
    { echo "$language: the window is not the $width pixels its texts need"; exit 1; }
  skid_shot "dialog-$language" --window "$window"

  # OK has the focus: Return saves, which fails here and says so.
  xdotool windowfocus --sync "$window" key Return
  local message
  message=$(say "Unable to save settings! Your changes are still in the dialog: press OK to try again, or Cancel to leave them.")
  for i in $(seq 50); do grep -qF "$message" "$skid_work/dialog.log" && break; sleep 0.1; done
  grep -qF "$(say "Error!"): $message" "$skid_work/dialog.log" ||
    { echo "$language: the failed save did not say \"$message\":"; cat "$skid_work/dialog.log"; exit 1; }
  xdotool windowfocus --sync "$window" key Escape
  skid_wait_gone "$dialog" 5 || { echo "$language: Escape did not close the dialog"; exit 1; }
  echo "$language: \"$title\", window $width pixels wide"
}

# Empty variables count as unset for the locale.
german_locale=$(locale -a 2>/dev/null | grep -ix 'de_DE.utf-\?8' | head -1) || true
for catalogue in "$SKID_SOURCE_DIR"/po/*.po; do
  language=$(basename "$catalogue" .po)
  if [ "$language" = de ] && [ -n "$german_locale" ]; then
    LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE= check_language de
  else
    [ "$language" = de ] && echo "de_DE.UTF-8 is not generated here (scripts/setup.sh --tests makes it): German through LANGUAGE"
    LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=$language check_language "$language"
  fi
done
