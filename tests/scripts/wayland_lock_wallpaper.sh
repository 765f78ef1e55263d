#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The lock's ground on sway is sway's own wallpaper: with "output * bg <picture>
# fill" in the user's sway configuration and a folder of other pictures in the
# settings, `skidplane --lock` shows that picture on the ground, not the
# folder's, and says nothing; a keyboard and pointer plugged in before it
# started, and again while it is locked, change none of it. Run on the sway
# with the session lock, as an unprivileged user.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/lock_sway.bash"
source "$SKID_SOURCE_DIR/tests/support/wayland.bash"
skid_need_tools swaybg swaymsg grim python3 timeout
grep -q libwayland-client <(ldd "$SKID_BIN_DIR/skidplane" 2>/dev/null) ||
  { echo "skipped: skidplane was built without Wayland"; exit 77; }
skid_use_lock_sway

blue=0030ff
green=00c040
export XDG_CONFIG_HOME=$skid_work/config
# No GNOME settings to find; the session names no desktop, so sway's
# configuration is found where sway looks for it.
export GSETTINGS_BACKEND=memory
unset XDG_CURRENT_DESKTOP
mkdir -p "$skid_work/pictures" "$XDG_CONFIG_HOME/Mirthwerk"
skid_picture "$skid_work/wallpaper.png" $blue
skid_picture "$skid_work/pictures/folder.png" $green
printf 'BGPath = "%s/pictures/"\nWantSky = 0\n' "$skid_work" >"$XDG_CONFIG_HOME/Mirthwerk/Skidplane.conf"
skid_start_sway 1 "$skid_work/wallpaper.png" fill "$XDG_CONFIG_HOME/sway/config"
grep -qx "output \* bg $skid_work/wallpaper.png fill" "$XDG_CONFIG_HOME/sway/config"
first=$(skid_output 1)
skid_plug_devices

timeout -k 5 120 "$SKID_BIN_DIR/skidplane" --seed 4 --cars 4 --lock >"$skid_work/lock.log" 2>&1 &
skid_pids+=($!)
wrapper=$!
saver=""
for i in $(seq 50); do
  saver=$(pgrep -P "$wrapper" || true)
  [ -n "$saver" ] && break
  sleep 0.1
done
[ -n "$saver" ] || { echo "the saver did not start"; exit 1; }

skid_wait_covered "$saver" locked "$first" $blue || { cat "$skid_work/lock.log"; exit 1; }
# The lock's plain ground comes first; the scene follows once it is loaded.
for i in $(seq 100); do
  [ "$(skid_figure "$skid_work/locked.txt" like)" -ge 30 ] && break
  sleep 0.2
  skid_wl_shot locked "$first" $blue
done
skid_wl_shot locked-green "$first" $green
blue_share=$(skid_figure "$skid_work/locked.txt" like)
green_share=$(skid_figure "$skid_work/locked-green.txt" like)
echo "--lock on sway's wallpaper: like the wallpaper $blue_share%, like the folder's picture $green_share%"
[ "$blue_share" -ge 30 ] || { echo "the ground does not show sway's wallpaper"; cat "$skid_work/lock.log"; exit 1; }
[ "$green_share" -le 2 ] || { echo "the ground shows the folder's picture"; exit 1; }
skid_replug_devices
kill -0 "$saver" 2>/dev/null || { echo "the locked saver ended as devices were plugged in"; exit 1; }
skid_wl_shot replugged "$first" $blue
[ "$(skid_figure "$skid_work/replugged.txt" like)" -ge 30 ] || { echo "the lock changed as devices were plugged in"; exit 1; }
if [ -s "$skid_work/lock.log" ]; then echo "the saver said something:"; cat "$skid_work/lock.log"; exit 1; fi

# A locked saver outlives SIGTERM; the session stays locked, and sway ends with the test.
kill -9 "$saver"
