#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# MATE's saver runs ours from the desktop file we install: mate-screensaver, on
# a virtual display and a D-Bus session of its own, its settings in dconf in a
# home of its own, is set to our display mode and activated; ours then draws in its
# window, the wallpaper MATE names on its ground with the cars over it, and a key
# ends it.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool dbus-run-session gsettings mate-screensaver mate-screensaver-command python3
[ -x "$SKID_BIN_DIR/skidplane" ] || { echo "skipped: no skidplane (X11 or GLX missing at build time)"; exit 77; }
gsettings list-keys org.mate.screensaver >/dev/null 2>&1 || { echo "skipped: no org.mate.screensaver schema"; exit 77; }
fail() { echo "FAILED: $*"; grep -i -E "theme|job|spawn|exec|error" "$skid_work/mate.log" | tail -40; tail -5 "$skid_work/mate.log" 2>/dev/null; exit 1; }

DESTDIR="$skid_work/root" cmake --install "$SKID_BUILD_DIR" --prefix /prefix >"$skid_work/install.log"
prefix=$skid_work/root/prefix
# MATE's saver runs display modes only from the hack folders it knows. The
# session sees, in a mount namespace of its own, our hack in XScreenSaver's
# folder, as the package puts it there; the machine's folder stays untouched.
mkdir "$skid_work/hacks"
ln -s "$prefix/bin/skidplane" "$skid_work/hacks/skidplane"
unshare --mount --propagation private true 2>/dev/null ||
  { echo "skipped: no private mount namespace here (run as root)"; exit 77; }
home=$skid_work/home
mkdir -p "$home"
# The MATE wallpaper, one orange colour, so that the ground is told from the cars.
python3 - "$skid_work/orange.png" <<'PY'
import struct, sys, zlib
w, h = 64, 64
rows = b"".join(b"\0" + b"\xff\x60\x00" * w for _ in range(h))
chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) + \
    chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
PY

skid_start_xvfb
# Every variable MATE's saver, GSettings and our saver read, set here. MATE hands
# its display modes only DISPLAY, HOME, PATH, LANG and the bus, so the settings go
# through dconf, on the private bus and in the private home, as on a MATE desktop.
session_env=(env -i PATH="$prefix/bin:$PATH" HOME="$home" DISPLAY="$DISPLAY" LANG=C.UTF-8 XDG_CURRENT_DESKTOP=MATE
  XDG_CONFIG_HOME="$home/.config" XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS="$prefix/share:/usr/share"
  XDG_RUNTIME_DIR="$skid_work/runtime" GSETTINGS_BACKEND=dconf NO_AT_BRIDGE=1 GALLIUM_DRIVER=llvmpipe SKIDPLANE_MESSAGES=stderr)

cat >"$skid_work/session.sh" <<SESSION
set -eu
mount --bind "$skid_work/hacks" /usr/libexec/xscreensaver
gsettings set org.mate.background picture-filename "$skid_work/orange.png"
gsettings set org.mate.background draw-background true
gsettings set org.mate.screensaver mode single
gsettings set org.mate.screensaver themes "['screensavers-skidplane']"
gsettings set org.mate.screensaver lock-enabled false
gsettings set org.mate.screensaver idle-activation-enabled false
mate-screensaver --no-daemon --debug >"$skid_work/mate.log" 2>&1 &
for i in \$(seq 100); do mate-screensaver-command --query >/dev/null 2>&1 && break; sleep 0.1; done
mate-screensaver-command --activate
sleep infinity
SESSION
unshare --mount --propagation private "${session_env[@]}" dbus-run-session -- bash "$skid_work/session.sh" >"$skid_work/session.log" 2>&1 &
skid_pids+=($!)

saver=$(skid_wait_started "$prefix/bin/skidplane") ||
  { cat "$skid_work/session.log"; fail "mate-screensaver did not start skidplane"; }
grep -qa "XSCREENSAVER_WINDOW=" "/proc/$saver/environ" || fail "skidplane was not given MATE's window"
echo "mate-screensaver runs skidplane as process $saver: $(tr '\0' ' ' <"/proc/$saver/cmdline")"

# Drawn: the screen is lit, mostly the orange ground, and not only that: the
# cars, their shadows and the sky are on it.
drawn=true
skid_wait_drawn_over "$saver" ff6000 || drawn=false
echo "screen while active: lit ${lit:-?}%, like the wallpaper ${like:-?}%"
$drawn ||
  fail "the saver's picture with the wallpaper on its ground never showed: $(tr '\n' ',' <"$skid_work/figures")"

xdotool key space
skid_wait_gone "$saver" 10 || fail "skidplane still runs after a key"
echo "a key ended the saver"
