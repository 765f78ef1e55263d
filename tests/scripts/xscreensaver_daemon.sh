#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The real XScreenSaver daemon runs the installed saver: ~/.xscreensaver is made
# by skidplane --add-to-xscreensaver (XScreenSaver's own list and ours), the
# daemon is told to run ours, activated on a virtual display, and the saver
# draws in XScreenSaver's window with the desktop on its ground; deactivated, the
# saver's process is gone. XScreenSaver runs no display mode as root, so as root
# the daemon runs as the unprivileged user skidtest, made here where missing.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
source "$SKID_SOURCE_DIR/tests/support/xscreensaver_list.bash"
skid_need_tools Xvfb xdotool xscreensaver xscreensaver-command
[ -x "$SKID_BIN_DIR/skidplane" ] || { echo "skipped: no skidplane (X11 or GLX missing at build time)"; exit 77; }
fail() { echo "FAILED: $*"; cat "$skid_work/daemon.log" 2>/dev/null | tail -30; exit 1; }

# An install of our own that the other user can read.
chmod 755 "$skid_work"
# Staged under DESTDIR, so the lock's PAM service stays out of the machine's /etc.
DESTDIR="$skid_work/root" cmake --install "$SKID_BUILD_DIR" --prefix /prefix >"$skid_work/install.log"
chmod 755 "$skid_work/root"
prefix=$skid_work/root/prefix
home=$skid_work/home
mkdir -p "$home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  id skidtest >/dev/null 2>&1 || useradd -m skidtest 2>/dev/null || id skidtest >/dev/null
  chown skidtest: "$home"
  as_user=(runuser -u skidtest --)
fi
user_env=(env HOME="$home" DISPLAY="${DISPLAY:-}" PATH="$prefix/bin:$PATH" GALLIUM_DRIVER=llvmpipe
  SKIDPLANE_MESSAGES=stderr XDG_CONFIG_HOME="$home/.config")

# -ac: the other user's programs may use the display, which listens on no network.
skid_start_xvfb -ac
user_env[2]=DISPLAY=$DISPLAY
"$SKID_BIN_DIR/skidplane-xshot" fill-root ff6000

timeout 20 "${as_user[@]}" "${user_env[@]}" "$prefix/bin/skidplane" --add-to-xscreensaver ||
  fail "--add-to-xscreensaver"
settings=$home/.xscreensaver
count=$(skid_listed "$settings" | wc -l)
[ "$(skid_listed "$settings" | tail -1)" = skidplane ] || fail "skidplane is not in the list"
[ "$count" -gt 1 ] || fail "the list holds skidplane alone"
# Run ours, every time, at once, without fading or locking.
printf '%s\n' "mode: one" "selected: $((count - 1))" "lock: False" "fade: False" "unfade: False" \
  "splash: False" "timeout: 0:30:00" "dpmsEnabled: False" >>"$settings"

"${as_user[@]}" "${user_env[@]}" xscreensaver --no-splash --verbose >"$skid_work/daemon.log" 2>&1 &
skid_pids+=($!)
command=("${as_user[@]}" "${user_env[@]}" timeout 10 xscreensaver-command)
for i in $(seq 100); do "${command[@]}" -version >/dev/null 2>&1 && break; sleep 0.2; done
"${command[@]}" -activate >/dev/null || fail "xscreensaver-command -activate"

# Our saver, started by the daemon from our install.
saver=$(skid_wait_started "$prefix/bin/skidplane") || fail "the daemon did not start skidplane"
grep -qa "XSCREENSAVER_WINDOW=" "/proc/$saver/environ" || fail "skidplane was not given XScreenSaver's window"
echo "skidplane runs as process $saver, as $(ps -o user= -p "$saver")"

# It fills XScreenSaver's window, and the orange desktop is its ground: the
# screen is the desktop with more on it (cars, marks, the sky), neither the bare
# desktop nor XScreenSaver's black.
drawn=true
skid_wait_drawn_over "$saver" ff6000 || drawn=false
echo "screen while active: lit ${lit:-?}%, like the desktop ${like:-?}%"
$drawn ||
  fail "the saver's picture with the desktop on its ground never showed: $(tr '\n' ',' <"$skid_work/figures")"

"${command[@]}" -deactivate >/dev/null || fail "xscreensaver-command -deactivate"
skid_wait_gone "$saver" 10 || fail "skidplane still runs after -deactivate"
echo "deactivated: skidplane is gone"
