#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Installation: the saver where XScreenSaver finds it, its settings page, the
# dialog with its desktop entry, and the data folder; the installed saver finds
# its data and its dialog from XScreenSaver's folder.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool
[ -x "$SKID_BIN_DIR/skidplane-settings" ] || { echo "skipped: no desktop programs in this build"; exit 77; }
export SKIDPLANE_MESSAGES=stderr

# Staged under DESTDIR: the lock's PAM service goes to /etc/pam.d whatever the
# prefix, and the machine's own /etc is no test's to write.
DESTDIR="$skid_work/root" cmake --install "$SKID_BUILD_DIR" --prefix /prefix >"$skid_work/install.log"
prefix="$skid_work/root/prefix"
if grep -q libwayland-client <(ldd "$SKID_BIN_DIR/skidplane" 2>/dev/null); then
  grep -qx "@include common-auth" "$skid_work/root/etc/pam.d/skidplane" || { echo "no PAM service skidplane"; exit 1; }
fi
hack="$prefix/libexec/xscreensaver/skidplane"
for file in bin/skidplane bin/skidplane-settings libexec/xscreensaver/skidplane \
  share/xscreensaver/config/skidplane.xml share/applications/skidplane-settings.desktop \
  share/skidplane/b1.mrw share/skidplane/readme.htm; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; cat "$skid_work/install.log"; exit 1; }
done
[ -x "$hack" ] || { echo "the hack is not executable"; exit 1; }
ls "$prefix/share/skidplane/"*.car >/dev/null

# Every option XScreenSaver's page can pass is one the saver takes.
xml="$prefix/share/xscreensaver/config/skidplane.xml"
flat=$(tr '\n' ' ' <"$xml")
options=()
while read -r element; do
  value=$(sed -nE 's/.*default="([0-9]+)".*/\1/p' <<<"$element")
  options+=("$(sed -E 's/.*arg="(--[a-z-]+) %".*/\1/' <<<"$element")" "${value:-/tmp}")
done < <(grep -oE '<(number|file) [^>]*>' <<<"$flat")
read -ra switches <<<"$(grep -oE 'arg-(set|unset)="[^"]*"' <<<"$flat" | sed -E 's/arg-(set|unset)="([^"]*)"/\2/' | tr '\n' ' ')"
[ "${#options[@]}" -ge 8 ] && [ "${#switches[@]}" -ge 5 ] || { echo "the settings page lost its options"; exit 1; }
"$hack" "${options[@]}" "${switches[@]}" --help >/dev/null || { echo "the saver refuses: ${options[*]} ${switches[*]}"; exit 1; }

skid_start_xvfb
# The installed saver reads the installed data folder.
SKIDPLANE_FIRST_SWAP_FD=3 "$prefix/bin/skidplane" --window --cars 2 >"$skid_work/saver.log" 2>&1 \
  3>"$skid_work/first-swap" &
saver=$!
skid_pids+=($saver)
# Its first frame comes once the data is read.
skid_wait_until "$saver" 60 test -s "$skid_work/first-swap" ||
  { echo "the installed saver drew no frame"; cat "$skid_work/saver.log"; exit 1; }
kill -TERM "$saver"
skid_wait_gone "$saver" 5 || { echo "the installed saver did not stop"; exit 1; }
if grep -q "No Data Files Found" "$skid_work/saver.log"; then echo "the installed saver found no data"; exit 1; fi

# /c from XScreenSaver's folder starts the installed dialog.
"$hack" /c >"$skid_work/dialog.log" 2>&1 &
dialog=$!
skid_pids+=($dialog)
window=$(timeout 30 xdotool search --sync --name "^3D Skidplane Screen Saver Settings$" | head -1)
xdotool windowfocus "$window" key Escape
skid_wait_gone "$dialog" 10 || { echo "the dialog started by /c did not close within 10 s (a hang check)"; exit 1; }
echo "installed: saver, XScreenSaver page, dialog, desktop entry, data"
