#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The lock that never strands its user, on the same sway and test PAM as
# wayland_lock.sh, as an unprivileged user whose keyboard and pointer were
# plugged in before any saver started:
#   signals: TERM, INT, HUP, QUIT, ALRM, USR1, USR2 and PIPE, sent to every
#   skidplane process (as `pkill -x skidplane` does) 0.05, 0.1, 0.2 and 0.3 s
#   after --lock starts and again while locked, end nothing: the same locker
#   runs on and the password unlocks;
#   the guard: the locker's OOM score is above the guard's; kill -9, SIGSEGV
#   and SIGABRT to the locker bring a new one within 2 s, which draws the saver
#   on every output (no output shows the compositor's red meanwhile), shows the
#   prompt on the first key (also of a keyboard plugged in again) and unlocks,
#   the guard exiting 0; a locker that cannot make its OpenGL context
#   ends on the minimal lock, whose prompt unlocks; a locker stopped by SIGSTOP
#   or stuck in a call is killed and replaced, and the password unlocks; the
#   guard killed and then its locker, or both at once, leave the spare guard
#   to lock again, and the password unlocks;
#   keys: a dead key and a compose sequence type what they type elsewhere;
#   memory: with no memory lock allowed (ulimit -l 0) the saver says so once
#   and locks and unlocks all the same.
# After every fault each output shows the saver or the prompt, never the
# desktop nor the compositor's own colour.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/wayland_lock.bash"
skid_start_sway 2 "$skid_work/desktop.png"
first=$(skid_output 1)
second=$(skid_output 2)
skid_plug_devices

# The locker: the guard's one child.
locker() { pgrep -P "$saver" -x skidplane || true; }
locker_of() { pgrep -P "$1" -x skidplane || true; }
both_show_ground() { shows_ground "$1-1" "$first" && shows_ground "$1-2" "$second"; }
# The minimal lock: the prompt's white name over the plain ground, no desktop
# and no saver.
shows_minimal() { # NAME OUTPUT
  skid_wl_shot "$1" "$2" $magenta 2>/dev/null && desktop_hidden "$1" && [ "$(prompt_pixels "$1" ffffff)" -ge 100 ] &&
    skid_wl_shot "$1-green" "$2" $green && [ "$(figure "$1-green" like_pixels)" -eq 0 ]
}
same_locker() { # PID WHEN
  [ "$(locker)" = "$1" ] || { echo "the locker changed $2: $1 became $(locker)"; cat "$skid_work"/*.log; exit 1; }
}
unlock_with() { # PASSWORD: the guard ends with 0 and the desktop is back
  type_line "$1"
  ended_with 0
  wait_until 20 "the desktop after the unlock" shows_desktop unlocked "$first"
}
asking_signals="TERM INT HUP QUIT ALRM USR1 USR2 PIPE"
# signal_all WRAPPER: the saver under that wrapper and its children get every
# signal of the set, as from `pkill -x skidplane` (which would reach the savers
# of other tests running as the same user too).
signal_all() {
  local number guard
  guard=$(pgrep -P "$1" -x skidplane || true)
  [ -n "$guard" ] || { echo "no saver under the wrapper yet"; exit 1; }
  for number in $asking_signals; do kill "-$number" "$guard" $(pgrep -P "$guard" -x skidplane) 2>/dev/null || true; done
}

# --- Signals from the start of --lock to the unlock.
for delay in 0.05 0.1 0.2 0.3; do
  timeout -k 5 300 env LD_PRELOAD="$pam_wrapper" PAM_WRAPPER=1 PAM_WRAPPER_SERVICE_DIR="$skid_work/pam" \
    "$SKID_BIN_DIR/skidplane" --seed 4 --cars 4 --lock >"$skid_work/signals-$delay.log" 2>&1 &
  saver_wrapper=$!
  skid_pids+=($saver_wrapper)
  sleep "$delay"
  signal_all "$saver_wrapper"
  saver=$(pgrep -P "$saver_wrapper" -x skidplane)
  first_locker=$(locker)
  [ -n "$first_locker" ] || { echo "no locker under the guard right after the signals"; exit 1; }
  wait_until 60 "the locked saver after the signals at $delay s" both_show_ground "signals-$delay"
  same_locker "$first_locker" "after the signals at $delay s"
  if [ "$delay" = 0.3 ]; then
    signal_all "$saver_wrapper"
    sleep 1
    same_locker "$first_locker" "after the signals while locked"
    both_show_ground locked-signals || { echo "the saver is gone after the signals while locked"; exit 1; }
  fi
  unlock_with "$right"
  echo "signals $asking_signals at $delay s$([ "$delay" = 0.3 ] && echo ' and while locked'): the lock holds, the password unlocks"
done

# --- The guard: a locker killed, crashed or aborted is replaced within 2 s by
# one that takes the lock over. Two deaths in one run, the third in another:
# three in a row bring the minimal lock.
replaced_after() { # SIGNAL
  local old new i
  old=$(locker)
  kill "-$1" "$old"
  for i in $(seq 20); do
    new=$(locker)
    [ -n "$new" ] && [ "$new" != "$old" ] && break
    sleep 0.1
  done
  [ -n "$new" ] && [ "$new" != "$old" ] || { echo "no new locker 2 s after SIG$1"; cat "$skid_work"/*.log; exit 1; }
  local started=$SECONDS
  # Until the new locker's first frame its surfaces are the compositor's to
  # fill: never with the colour of an abandoned lock.
  for i in $(seq 200); do
    both_show_ground "after-$1" && break
    for output in "$first" "$second"; do
      skid_wl_shot "red-$1" "$output" ff0000
      [ "$(figure "red-$1" like)" -lt 50 ] || { echo "$output shows the compositor's red after SIG$1"; exit 1; }
    done
  done
  both_show_ground "after-$1" || { echo "no saver after SIG$1"; exit 1; }
  echo "SIG$1 to the locker: a new one within 2 s, its saver on both outputs $((SECONDS - started)) s later"
  [ "$1" != SEGV ] || skid_replug_devices
  press x
  wait_until 10 "the new locker's prompt on the first key after SIG$1" prompt_shown "prompt-$1"
}
for deaths in "KILL SEGV" "ABRT"; do
  start_saver "guard-${deaths%% *}" "$skid_work/pam" --lock
  wait_until 60 "the locked saver" both_show_ground guard-start
  # Memory pressure takes the locker before its guard.
  [ "$(cat "/proc/$(locker)/oom_score_adj")" -gt "$(cat "/proc/$saver/oom_score_adj")" ] ||
    { echo "the locker's OOM score is not above the guard's"; exit 1; }
  for signal in $deaths; do replaced_after "$signal"; done
  unlock_with "$right"
  echo "the password unlocks the new locker's lock; the guard exits 0"
done

# --- A locker that hangs: stopped (SIGSTOP), or stuck in a call (a buffer swap
# that never returns, preloaded): the guard kills it and a new one draws and
# unlocks. How long the lock stood still is printed; 30 s is the hang check.
export SKID_STALL_FILE=$skid_work/stall
saver_preload=$SKID_BIN_DIR/libskidplane-stall-egl-frames.so
start_saver hung "$skid_work/pam" --lock
saver_preload=""
wait_until 60 "the locked saver" both_show_ground hung-start
for how in stopped stuck; do
  old=$(locker)
  hung_at=${EPOCHREALTIME/./}
  case $how in
    stopped) kill -STOP "$old" ;;
    stuck) echo "$old" >"$SKID_STALL_FILE" ;;
  esac
  wait_until 30 "a new locker after the $how one" eval '[ -n "$(locker)" ] && [ "$(locker)" != "$old" ]'
  wait_until 30 "the new locker's saver after the $how one" both_show_ground "after-$how"
  echo "a $how locker: a new one draws on both outputs $(( (${EPOCHREALTIME/./} - hung_at) / 1000 )) ms after the hang"
  grep -q "stopped answering" "$skid_work/hung.log" || { echo "the guard did not say why"; cat "$skid_work/hung.log"; exit 1; }
done
unlock_with "$right"
echo "the password unlocks after both hangs; the guard exits 0"

# --- The guard killed, then the locker; and both at once: the spare guard the
# locker keeps beside them takes over, a new locker draws, and the password
# unlocks. How long the lock went undrawn is printed; 30 s is the hang check.
spare_of() { pgrep -P "$1" -x skidplane || true; }
for order in after both; do
  start_saver "spare-$order" "$skid_work/pam" --lock
  wait_until 60 "the locked saver" both_show_ground "spare-$order-start"
  old=$(locker)
  wait_until 10 "the locker's spare guard" eval '[ -n "$(spare_of "$old")" ]'
  spare=$(spare_of "$old")
  if [ "$order" = after ]; then
    kill -9 "$saver"
    wait_until 10 "the guard gone" eval '! kill -0 "$saver" 2>/dev/null'
    both_show_ground "spare-alone" || { echo "the lock is gone with its guard"; exit 1; }
    kill -9 "$old"
  else
    kill -9 "$saver" "$old"
  fi
  killed_at=${EPOCHREALTIME/./}
  wait_until 30 "a new locker under the spare guard" eval '[ -n "$(locker_of "$spare")" ]'
  wait_until 30 "the lock drawn again" both_show_ground "spare-$order-after"
  echo "the guard and then the locker ($order) killed: the spare guard's locker draws on both outputs" \
    "$(( (${EPOCHREALTIME/./} - killed_at) / 1000 )) ms after the locker's death"
  type_line "$right"
  wait_until 20 "the desktop after the unlock" shows_desktop "spare-$order-unlocked" "$first"
  wait_until 10 "the spare guard's end after the unlock" eval '! kill -0 "$spare" 2>/dev/null'
done
echo "the password unlocks the spare guard's lock; nothing of it is left running"

# A locker whose OpenGL has no driver (Mesa told to load one that does not
# exist) dies at once, again and again; the guard then locks with the prompt
# alone.
MESA_LOADER_DRIVER_OVERRIDE=none-at-all GALLIUM_DRIVER=none-at-all start_saver minimal "$skid_work/pam" --lock
wait_until 30 "the minimal lock's prompt" shows_minimal minimal-1 "$first"
shows_minimal minimal-2 "$second" || { echo "the second output has no minimal lock"; exit 1; }
grep -q "keeps failing" "$skid_work/minimal.log" || { echo "the guard did not say why"; cat "$skid_work/minimal.log"; exit 1; }
type_line "$wrong"
sleep 1
need_alive "after a wrong password on the minimal lock"
shows_minimal minimal-wrong "$first" || { echo "the minimal lock is gone after a wrong password"; exit 1; }
unlock_with "$right"
echo "no OpenGL: \"$(grep -m1 "keeps failing" "$skid_work/minimal.log")\"; the prompt alone on both outputs unlocks"

# --- Keys through the locale's compose table, and a memory lock that fails.
accented=café
mkdir -p "$skid_work/pam-accented"
echo "$user:$accented:skidplane" >"$skid_work/passdb-accented"
echo "auth required $pam_matrix passdb=$skid_work/passdb-accented" >"$skid_work/pam-accented/skidplane"
export LANG=C.UTF-8
saver_launcher="prlimit --memlock=0:0"
start_saver dead-keys "$skid_work/pam-accented" --lock
saver_launcher=""
wait_until 60 "the locked saver without a memory lock" both_show_ground no-mlock
[ "$(grep -c "could not be locked" "$skid_work/dead-keys.log")" -eq 1 ] ||
  { echo "no single line about the memory lock:"; cat "$skid_work/dead-keys.log"; exit 1; }
# Without the accent it is another password.
type_line cafe
sleep 3
need_alive "cafe instead of café"
timeout 60 wtype -s 500 -k Escape -d 60 caf -k dead_acute e -k Return
ended_with 0
echo "ulimit -l 0: \"$(grep -m1 "could not be locked" "$skid_work/dead-keys.log")\"; caf, dead_acute, e unlocks café"
start_saver compose "$skid_work/pam-accented" --lock
wait_until 60 "the locked saver" both_show_ground compose
timeout 60 wtype -s 500 -k Escape -d 60 caf -k Multi_key -k apostrophe e -k Return
ended_with 0
echo "caf, Compose, ', e unlocks café"
