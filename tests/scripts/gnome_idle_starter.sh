#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The idle starter on GNOME: a headless Mutter as an unprivileged user, in a
# D-Bus session of its own, with a RemoteDesktop session made before the starter
# as the user's devices. skidplane --start-when-idle 3 starts the full-screen
# saver after 3 idle seconds (Mutter gives its window the whole monitor and the
# saver swaps buffers into it), a pointer motion and a key each end it, and it
# starts again after the next idle spell. An idle inhibitor held through GNOME's
# session manager (the real gnome-session, with a session of no components and a
# bus of its own standing in for the system bus, which it insists on) keeps it
# from starting, and once let go during the idle spell the saver starts. A second
# starter says so and ends; ending the starter ends its saver, and so does
# GNOME's lock screen (announced by our stand-in for GNOME Shell, which a bare
# Mutter lacks), over which no saver starts.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools mutter dbus-run-session dbus-daemon runuser gnome-session gnome-session-inhibit
[ -x "$SKID_BIN_DIR/skidplane" ] && [ -x "$SKID_BIN_DIR/skidplane-gnomepeer" ] ||
  { echo "skipped: no Wayland skidplane or skidplane-gnomepeer in this build"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

# An install of our own that the other user can read; Mutter runs only as one.
chmod 755 "$skid_work"
DESTDIR="$skid_work/root" cmake --install "$SKID_BUILD_DIR" --prefix /prefix >"$skid_work/install.log"
chmod 755 "$skid_work/root"
cp "$SKID_BIN_DIR/skidplane-gnomepeer" "$skid_work/"
run=$skid_work/run
mkdir -m 700 "$run"
mkdir -p "$skid_work/share/gnome-session/sessions" "$skid_work/no-autostart"
printf '[GNOME Session]\nName=Nothing but the session manager\nRequiredComponents=\n' \
  >"$skid_work/share/gnome-session/sessions/skid.session"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  id skidtest >/dev/null 2>&1 || useradd -m skidtest 2>/dev/null || id skidtest >/dev/null
  chown skidtest: "$run"
  as_user=(runuser -u skidtest --)
fi
chmod 777 "$skid_work"

cat >"$skid_work/session.sh" <<'SESSION'
set -euo pipefail
cd "$WORK"
source "$SKID_SOURCE_DIR/tests/support/idle_starter.bash"
bin=$WORK/root/prefix/bin
fail() { echo "FAILED: $*"; tail -5 mutter.log; exit 1; }
mutter --headless --wayland --no-x11 --virtual-monitor 1280x720 --wayland-display skid-mutter >mutter.log 2>&1 &
pids=($!)
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true' EXIT
for i in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/skid-mutter" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/skid-mutter" ] || fail "mutter did not start"

dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/system-bus" --nofork --nopidfile >system-bus.log 2>&1 &
pids+=($!)
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/system-bus
gnome-session --builtin --session=skid --autostart="$WORK/no-autostart" >session-manager.log 2>&1 &
pids+=($!)
inhibited() {
  gdbus call --session -d org.gnome.SessionManager -o /org/gnome/SessionManager \
    -m org.gnome.SessionManager.IsInhibited 8 2>/dev/null
}
for i in $(seq 100); do inhibited >/dev/null && break; sleep 0.1; done
inhibited >/dev/null || fail "gnome-session did not start: $(tail -3 session-manager.log)"
gnome-session-inhibit --inhibit idle --reason "a video plays" sleep 100 &
inhibitor=$!
pids+=($inhibitor)
for i in $(seq 50); do [ "$(inhibited)" = "(true,)" ] && break; sleep 0.1; done
[ "$(inhibited)" = "(true,)" ] || fail "gnome-session-inhibit holds no idle inhibitor"

# The devices first: the RemoteDesktop session.
mkfifo peer.in
./skidplane-gnomepeer <peer.in >peer.out 2>peer.err &
pids+=($!)
exec 3>peer.in
for i in $(seq 100); do grep -q ready peer.out && break; sleep 0.1; done
grep -q ready peer.out || fail "no RemoteDesktop session: $(cat peer.err)"
peer() { echo "$1" >&3; }

export WAYLAND_DISPLAY=skid-mutter
WAYLAND_DEBUG=client "$bin/skidplane" --start-when-idle 3 2>starter.log &
starter=$!
pids+=($starter)

sleep 7
[ -z "$(skid_starter_saver)" ] || fail "the saver started while an idle inhibitor was held"
grep -q "watched through GNOME's idle monitor" starter.log || fail "the starter does not watch GNOME's idle monitor"
echo "inhibited: no saver after 7 idle seconds"
kill "$inhibitor"
skid_wait_saver 3 || fail "the saver did not start once the inhibitor let go during the idle spell"
echo "the inhibitor let go: the saver started"
peer move
skid_wait_saver 5 gone || fail "a pointer motion did not end the saver"
echo "a pointer motion ended it"

skid_wait_saver 10 || fail "the saver did not start after the next idle spell"
first=$(skid_starter_saver)
# Mutter made the saver's window the monitor's size, and frames went into it.
for i in $(seq 100); do
  grep -q 'xdg_toplevel@[0-9]*\.configure(1280, 720, ' starter.log && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' starter.log && break
  sleep 0.1
done
grep -q 'xdg_toplevel@[0-9]*\.configure(1280, 720, ' starter.log || fail "the saver's window was not given the whole monitor"
grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' starter.log || fail "the saver swapped no buffer"
echo "idle again: saver $first covers the 1280x720 monitor and draws"
peer key
skid_wait_saver 5 gone || fail "a key did not end the saver"
echo "a key ended it"

skid_wait_saver 10 || fail "the saver did not start a third time"
peer lock
skid_wait_saver 5 gone || fail "GNOME's lock screen did not end the saver"
sleep 5
[ -z "$(skid_starter_saver)" ] || fail "the saver started while the session was locked"
# An unlock is typed: input comes with it.
peer unlock
peer move
echo "the lock screen ended it, and none started while locked"
skid_wait_saver 10 || fail "the saver did not start after the unlock's idle spell"
second_log=second.log
"$bin/skidplane" --start-when-idle 3 2>"$second_log" && code=0 || code=$?
[ "$code" = 0 ] && grep -q "already runs in this session" "$second_log" || fail "a second starter: $code, $(cat "$second_log")"
echo "a second starter: $(cat "$second_log")"
running=$(skid_starter_saver)
kill "$starter"
for i in $(seq 50); do kill -0 "$running" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$running" 2>/dev/null || fail "the saver outlived its starter"
echo "ending the starter ended its saver"
SESSION

"${as_user[@]}" env -i PATH="$PATH" HOME="$skid_work" WORK="$skid_work" SKID_SOURCE_DIR="$SKID_SOURCE_DIR" XDG_RUNTIME_DIR="$run" LANG=C.UTF-8 \
  XDG_DATA_DIRS="$skid_work/share:/usr/share" XDG_CURRENT_DESKTOP=GNOME XDG_CONFIG_HOME="$skid_work/config" GALLIUM_DRIVER=llvmpipe SKIDPLANE_MESSAGES=stderr \
  timeout 120 dbus-run-session -- bash "$skid_work/session.sh" >"$skid_work/session.log" 2>&1 && code=0 || code=$?
grep -v '^dbus-daemon' "$skid_work/session.log" || true
exit "$code"
