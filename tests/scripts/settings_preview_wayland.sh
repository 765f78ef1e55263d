#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The settings dialog's preview on a headless sway, where no program may read
# the screen: with "Grab Current Screen" chosen, the preview lies on the
# wallpaper the desktop names, as the saver itself does there, and not on a
# black stand-in for the screen.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/wayland.bash"
skid_need_tools sway grim swaymsg python3
[ -x "$SKID_BIN_DIR/skidplane-settings" ] || { echo "skipped: no skidplane-settings (GTK 3 missing at build time)"; exit 77; }
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
blue=2040e0
skid_picture "$skid_work/green.png" 20c020
skid_start_sway 1 "$skid_work/green.png"
# GNOME's wallpaper, from a key file; the desktop says it is GNOME.
export GSETTINGS_BACKEND=keyfile XDG_CURRENT_DESKTOP=GNOME
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings" "$XDG_CONFIG_HOME/Mirthwerk"
skid_picture "$skid_work/blue.png" "$blue"
printf "[org/gnome/desktop/background]\npicture-uri='file://%s'\npicture-options='stretched'\n" \
  "$skid_work/blue.png" >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
printf 'BGType = 0\nWantSky = 0\n' >"$XDG_CONFIG_HOME/Mirthwerk/Skidplane.conf"

skid_wl_shot before "$(skid_output 1)" "$blue"
[ "$(skid_figure "$skid_work/before.txt" like)" -eq 0 ] || { echo "the wallpaper's blue shows before the dialog"; exit 1; }
GDK_BACKEND=wayland timeout 120 "$SKID_BIN_DIR/skidplane-settings" >"$skid_work/dialog.log" 2>&1 &
dialog=$!
skid_pids+=($dialog)
for i in $(seq 100); do
  skid_wl_shot preview "$(skid_output 1)" "$blue" 2>/dev/null || true
  [ "$(skid_figure "$skid_work/preview.txt" like 2>/dev/null || echo 0)" -ge 20 ] && break
  sleep 0.2
done
kill -0 "$dialog" 2>/dev/null || { echo "the dialog ended"; cat "$skid_work/dialog.log"; exit 1; }
[ "$(skid_figure "$skid_work/preview.txt" like)" -ge 20 ] ||
  { echo "the preview does not lie on the wallpaper:"; cat "$skid_work/preview.txt" "$skid_work/dialog.log"; exit 1; }
echo "settings preview on Wayland: the wallpaper under the cars, $(skid_figure "$skid_work/preview.txt" like)% of the output"
