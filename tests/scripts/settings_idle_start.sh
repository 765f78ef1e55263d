#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# "Start after N minutes of idle" in the GTK settings dialog: turned on, OK
# stores the minutes, writes our XDG autostart entry and starts the idle starter
# (which, on this X display, steps aside and says so); turned off, OK stores 0,
# removes our entry and ends the running starter. Every other file in the
# autostart folder, one of our entry's name that is not ours included, stays
# byte for byte as it was.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool python3 desktop-file-validate
for program in skidplane-settings skidplane; do
  [ -x "$SKID_BIN_DIR/$program" ] || { echo "skipped: no $program in this build"; exit 77; }
done
export SKIDPLANE_MESSAGES=stderr
unset WAYLAND_DISPLAY
skid_start_xvfb

settings="$XDG_CONFIG_HOME/Mirthwerk/Skidplane.conf"
autostart="$XDG_CONFIG_HOME/autostart"
entry="$autostart/skidplane-idle-starter.desktop"
mkdir -p "$autostart" "$skid_work/others"
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other\n' >"$autostart/other.desktop"
printf 'not a desktop file \x01\x02\n' >"$autostart/notes.txt"
ln -s other.desktop "$autostart/linked.desktop"
snapshot() { (cd "$autostart" && find . -mindepth 1 ! -name skidplane-idle-starter.desktop -printf '%p %y %l\n' \
  -exec sh -c '[ -L "$1" ] || sha256sum "$1"' _ {} \; | sort); }
snapshot >"$skid_work/before"

# toggle_and_ok: Alt+S toggles "Start after", Return (OK has the focus) saves.
# One xdotool call: the dialog handles the two keys in the order they come.
toggle_and_ok() {
  xdotool windowfocus --sync "$window" key alt+s Return
  skid_wait_gone "$dialog" 10 || { echo "OK did not close the dialog"; cat "$skid_work/dialog.log"; exit 1; }
}
others_kept() {
  snapshot | cmp -s - "$skid_work/before" || { echo "other autostart files changed:"; snapshot; exit 1; }
}

skid_open_settings_dialog
toggle_and_ok
grep -qxF 'IdleStartMinutes = 10' "$settings" || { echo "not stored:"; cat "$settings"; exit 1; }
[ -f "$entry" ] || { echo "no autostart entry"; ls -la "$autostart"; exit 1; }
grep -qx "Exec=\"$SKID_BIN_DIR/skidplane\" --start-when-idle" "$entry" || { echo "the entry runs:"; cat "$entry"; exit 1; }
desktop-file-validate "$entry" || { echo "the autostart entry is not a valid desktop file"; exit 1; }
grep -q "is for Wayland sessions" "$skid_work/dialog.log" || { echo "no starter started:"; cat "$skid_work/dialog.log"; exit 1; }
others_kept
echo "on: stored 10 minutes, wrote $(basename "$entry"), started the starter (it stepped aside on X11)"

# A starter runs (here a stand-in holding the session's starter lock): off ends it.
python3 - "$XDG_RUNTIME_DIR/skidplane-idle-starter.lock" "$skid_work/holding" <<'PY' &
import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o600)
fcntl.lockf(fd, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(120)
PY
holder=$!
skid_pids+=($holder)
skid_wait_until "$holder" 10 test -e "$skid_work/holding" || { echo "the stand-in never held the lock"; exit 1; }
skid_open_settings_dialog
toggle_and_ok
grep -qxF 'IdleStartMinutes = 0' "$settings" || { echo "not turned off:"; cat "$settings"; exit 1; }
[ ! -e "$entry" ] || { echo "the entry stayed"; exit 1; }
skid_wait_gone "$holder" 3 || { echo "the running starter was not ended"; exit 1; }
others_kept
echo "off: stored 0, removed the entry, ended the running starter"

# An entry of that name that is not ours is neither replaced nor removed.
printf '[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n' >"$entry"
cp "$entry" "$skid_work/mine"
skid_open_settings_dialog
toggle_and_ok
cmp -s "$entry" "$skid_work/mine" || { echo "a file not ours was replaced"; exit 1; }
grep -q "could not be set: .*is not one of ours" "$skid_work/dialog.log" || { echo "no word:"; cat "$skid_work/dialog.log"; exit 1; }
skid_open_settings_dialog
toggle_and_ok
cmp -s "$entry" "$skid_work/mine" || { echo "a file not ours was removed"; exit 1; }
others_kept
echo "a file of that name not ours: kept as it was, and said so"
