#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The session lock end to end, on a headless sway that offers ext-session-lock-v1
# (the one ../shared/tools/lock-compositor.sh prints), run as an unprivileged user,
# its keyboard and pointer plugged in before any saver starts. PAM is
# pam_wrapper's pam_matrix with a test account, never the machine's own.
#   --lock: the saver on every output with the picture, not the desktop, on the
#   ground; the first key shows the prompt; a second locker refused; an output
#   added while locked covered; a wrong password keeps the lock and says so; the
#   right one, through a keyboard plugged in again, unlocks and exits 0;
#   without car packs it stays locked, black, until the right password.
#   --fullscreen --lock-after: input ends it in the grace period, unlocked; then
#   it locks, the ground leaves the grabbed screen, and keys go to the prompt.
#   A PAM check that hangs is given up at its deadline, the prompt saying so,
#   and the password typed meanwhile unlocks; a slow PAM does not stop the
#   frames; the password is nowhere to be read; and kill -9 of the guard and its
#   locker leaves the session locked.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/wayland_lock.bash"
skid_start_sway 2 "$skid_work/desktop.png"
first=$(skid_output 1)
second=$(skid_output 2)
skid_plug_devices

# --- skidplane --lock over two outputs.
start_saver lock "$skid_work/pam" --lock
wait_until 60 "the locked saver on the first output" shows_ground locked-1 "$first"
wait_until 20 "the locked saver on the second output" shows_ground locked-2 "$second"
wait_until 20 "frames on the first output" moving move-1 "$first"
wait_until 20 "frames on the second output" moving move-2 "$second"
echo "--lock: the saver moves on both outputs, on the picture of the settings, no desktop pixel"
press x
wait_until 10 "the prompt on the first key" prompt_shown first-key
echo "the first key shows the prompt"

# A second locker is refused while the first keeps the lock.
locked_saver=$saver
status=0
timeout -k 5 60 "$SKID_BIN_DIR/skidplane" --lock >"$skid_work/second.log" 2>&1 || status=$?
[ "$status" -eq 1 ] || { echo "the second --lock exited with $status, not 1"; cat "$skid_work/second.log"; exit 1; }
grep -q "refused to lock the session" "$skid_work/second.log" ||
  { echo "the second --lock did not say why:"; cat "$skid_work/second.log"; exit 1; }
need_alive "after a second --lock"
shows_ground after-second "$first" || { echo "the first lock no longer shows the saver"; exit 1; }
echo "a second --lock: exit 1, \"$(head -1 "$skid_work/second.log")\"; the first keeps the lock"

# An output made while locked is covered by the saver at once.
timeout 5 swaymsg create_output >/dev/null
third=$(skid_output 3)
wait_until 30 "the saver on the output added while locked" shows_ground added "$third"
echo "an output added while locked shows the saver"

# A wrong password: still locked, and the prompt says so.
skid_wl_shot before-wrong "$first"
type_line "$wrong"
wait_until 20 "the failure in the prompt" eval \
  'skid_wl_shot wrong "$first" 2>/dev/null && [ $(prompt_pixels wrong $refused) -ge $(( $(prompt_pixels before-wrong $refused) + 40 )) ]'
need_alive "after a wrong password"
shows_ground wrong-2 "$second" || { echo "the second output no longer shows the saver"; exit 1; }
echo "a wrong password: still locked, the prompt shows the failure"

# The right password, through a keyboard plugged in again, unlocks and ends the saver.
skid_replug_devices
type_line "$right"
ended_with 0
wait_until 20 "the desktop after the unlock" shows_desktop unlocked "$first"
echo "the right password: exit 0, the desktop is back"

# --- --lock with no car packs: the saver says so, and the session stays locked
# behind a black screen whose prompt still unlocks it.
mkdir -p "$skid_work/no-cars"
start_saver nodata "$skid_work/pam" --lock --data "$skid_work/no-cars"
wait_until 30 "the message about the missing data" grep -q "No Data Files Found!" "$skid_work/nodata.log"
wait_until 20 "a black lock over the desktop" eval \
  'skid_wl_shot nodata "$first" $magenta 2>/dev/null && desktop_hidden nodata && [ $(figure nodata lit) -le 1 ]'
sleep 1
need_alive "with no car packs, while locked"
type_line "$right"
ended_with 0
wait_until 20 "the desktop after unlocking the saver without data" shows_desktop nodata-unlocked "$first"
echo "--lock without car packs: black and locked, the right password unlocks"

# --- --fullscreen --lock-after: a key in the grace period ends the saver unlocked.
printf 'BGPath = "%s/pictures/"\nWantSky = 0\nBGType = 0\n' "$skid_work" >"$skid_work/config/Mirthwerk/Skidplane.conf"
start_saver grace "$skid_work/pam" --fullscreen --lock-after 60
wait_until 60 "the saver over the desktop" eval 'skid_wl_shot grace "$first" 2>/dev/null && [ $(skid_changed wallpaper grace) -ge 500 ]'
press x
ended_with 0
wait_until 20 "the desktop after the grace period's key" shows_desktop grace-ended "$first"
echo "--lock-after 60: a key in the grace period ends the saver, never locked"

# After the grace period: the ground leaves the grabbed (magenta) screen at the lock.
start_saver after "$skid_work/pam" --fullscreen --lock-after 2
wait_until 60 "the grabbed screen on the ground" eval \
  'skid_wl_shot grabbed "$first" $magenta 2>/dev/null && [ $(skid_changed wallpaper grabbed) -ge 500 ] && [ $(figure grabbed like) -ge 20 ]'
wait_until 30 "the wallpaper on the ground after the lock" shows_ground after-lock "$first"
press x
sleep 1
need_alive "a key after the grace period"
wait_until 10 "the prompt after a key" prompt_shown after-key
echo "--lock-after 2: the grab gives way to the picture at the lock; a key shows the prompt and ends nothing"
type_line "$right"
ended_with 0

# --- A PAM check that hangs (pam_exec sleeping a minute first): at the deadline
# of the settings (5 s here) the prompt says it took too long; what was typed
# meanwhile is kept, and Enter then unlocks at once through a service that
# answers.
mkdir -p "$skid_work/pam-hangs"
printf 'auth optional %s /bin/sleep 60\nauth required %s passdb=%s\n' "$pam_exec" "$pam_matrix" "$skid_work/passdb" \
  >"$skid_work/pam-hangs/skidplane"
printf 'BGPath = "%s/pictures/"\nWantSky = 0\nLockCheckSeconds = 5\n' "$skid_work" \
  >"$skid_work/config/Mirthwerk/Skidplane.conf"
start_saver hangs "$skid_work/pam-hangs" --lock
wait_until 60 "the locked saver with a hanging PAM" shows_ground hangs "$first"
press x
wait_until 10 "the prompt" prompt_shown before-hang
type_line "$right"
checked_at=$SECONDS
# Typed while the check hangs: kept for the next try.
timeout 60 wtype -k Escape -d 60 "$right"
wait_until 20 "the prompt saying the check took too long" eval \
  'skid_wl_shot hung "$first" 2>/dev/null && [ $(prompt_pixels hung $refused) -ge $(( $(prompt_pixels before-hang $refused) + 40 )) ]'
took=$((SECONDS - checked_at))
need_alive "after the check took too long"
[ "$took" -le 15 ] || { echo "hang check: the prompt said nothing 15 s after a check with a 5 s deadline"; exit 1; }
echo "a PAM check that hangs: after about $took s the prompt says it took too long; the lock holds"
echo "auth required $pam_matrix passdb=$skid_work/passdb" >"$skid_work/pam-hangs/skidplane"
press Return
ended_with 0
echo "the password typed during the hung check, then Enter, unlocks through a service that answers: exit 0"
printf 'BGPath = "%s/pictures/"\nWantSky = 0\n' "$skid_work" >"$skid_work/config/Mirthwerk/Skidplane.conf"

# --- A slow PAM: the frames go on while it takes its two seconds.
start_saver slow "$skid_work/pam-slow" --lock
wait_until 60 "the slow saver locked" shows_ground slow "$first"
type_line "$wrong"
sleep 0.3
skid_wl_shot verifying-a "$first"
sleep 0.7
skid_wl_shot verifying-b "$first"
[ "$(skid_changed verifying-a verifying-b)" -ge 2 ] || { echo "the frames stopped while PAM checked"; exit 1; }
echo "PAM taking two seconds: $(skid_changed verifying-a verifying-b) per mille of the pixels changed meanwhile"

# The typed password is in no log, no command line and no environment; a locked
# process is not dumpable, so not even its own user reads its environment.
for secret in "$right" "$wrong"; do
  ! grep -qF "$secret" "$skid_work"/*.log || { echo "a log holds the password"; exit 1; }
  ! tr '\0' '\n' <"/proc/$saver/cmdline" | grep -qF "$secret" || { echo "the command line holds the password"; exit 1; }
done
if (tr '\0' '\n' <"/proc/$saver/environ") >/dev/null 2>&1; then
  echo "the environment of the locked saver can be read: it is dumpable"; exit 1
fi
echo "the password: in no log and no command line; the environment is closed to reading"

# kill -9 of the guard and its locker at once: the session stays locked, the
# desktop hidden on every output.
kill -9 "$saver" $(pgrep -P "$saver")
sleep 1
for output in "$first" "$second" "$third"; do
  skid_wl_shot "killed-$output" "$output" $magenta
  desktop_hidden "killed-$output" || { echo "$output shows the desktop after kill -9"; exit 1; }
done
echo "kill -9 of both processes while locked: the session stays locked, no desktop pixel on any output"
