#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The idle starter on KDE Plasma's compositor, a headless KWin in a D-Bus
# session of its own, through KWin's ext_idle_notifier_v1: skidplane
# --start-when-idle 2 starts the full-screen saver after 2 idle seconds (its
# layer surface is given the whole output and frames go into it), a key and a
# pointer move through KWin's fake input each end it, and it starts again after
# the next idle spell. A window holding an idle inhibitor keeps it from
# starting until the window goes.
set -euo pipefail

source "$SKID_SOURCE_DIR/tests/support/kwin.bash"
# Its own D-Bus session, once the script runs as the test user.
if [ "$(id -u)" -ne 0 ] && [ -z "${SKID_KWIN_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "skipped: dbus-run-session is not installed"; exit 77; }
  SKID_KWIN_SESSION=1 exec timeout 300 dbus-run-session -- bash "$0"
fi
source "$SKID_SOURCE_DIR/tests/support/wayland.bash"
source "$SKID_SOURCE_DIR/tests/support/idle_starter.bash"
for tool in skidplane skidplane-wlcolour skidplane-kwininput; do
  [ -x "$SKID_BIN_DIR/$tool" ] || { echo "skipped: no $tool (tests built without Wayland or Plasma's protocols)"; exit 77; }
done
fail() { echo "FAILED: $*"; grep -v "^\[" "$skid_work/starter.log" 2>/dev/null | tail -5; tail -15 "$skid_work/kwin.log"; exit 1; }

width=640
height=480
KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 timeout 300 "$kwin" --virtual --width $width --height $height \
  --socket wl-kde --no-lockscreen --no-global-shortcuts --no-kactivities >"$skid_work/kwin.log" 2>&1 &
skid_pids+=($!)
export WAYLAND_DISPLAY=wl-kde
for i in $(seq 150); do [ -S "$XDG_RUNTIME_DIR/wl-kde" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wl-kde" ] || fail "KWin did not start"
start_input  # KWin's fake keyboard and pointer exist before the starter

log=$skid_work/starter.log
XDG_CURRENT_DESKTOP=KDE WAYLAND_DEBUG=client "$SKID_BIN_DIR/skidplane" --start-when-idle 2 2>"$log" &
starter=$!
skid_pids+=($starter)

skid_wait_saver 10 || fail "the saver did not start after 2 idle seconds"
grep -q "watched through the compositor's idle notifier" "$log" || fail "the starter does not watch KWin's idle notifier"
layer="zwlr_layer_surface_v1@[0-9]*\.configure([0-9]*, $width, $height)"
for i in $(seq 100); do
  grep -q "$layer" "$log" && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$log" && break
  sleep 0.1
done
grep -q "$layer" "$log" || fail "the saver's surface was not given the whole output"
grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$log" || fail "the saver swapped no buffer"
echo "idle: saver $(skid_starter_saver) covers the ${width}x$height output and draws"
send_input key
skid_wait_saver 5 gone || fail "a key did not end the saver"
echo "a key ended it"
kill -0 "$starter" 2>/dev/null || fail "the starter ended: $(wait "$starter"; echo $?)"
skid_wait_saver 10 || fail "the saver did not start after the next idle spell"
send_input move 40 30
skid_wait_saver 5 gone || fail "a pointer move did not end the saver"
echo "idle again, and a pointer move ended it"

"$SKID_BIN_DIR/skidplane-wlcolour" ff6000 --inhibit-idle >"$skid_work/inhibitor.log" 2>&1 &
inhibitor=$!
skid_pids+=($inhibitor)
sleep 1
kill -0 "$inhibitor" 2>/dev/null || fail "the inhibiting window: $(cat "$skid_work/inhibitor.log")"
send_input key
sleep 6
[ -z "$(skid_starter_saver)" ] || fail "the saver started while a visible window held an idle inhibitor"
echo "inhibited: no saver after 6 idle seconds"
kill "$inhibitor"
skid_wait_saver 10 || fail "the saver did not start once the inhibiting window was gone"
echo "the inhibitor gone: the saver started"
kill "$starter"
skid_wait_saver 5 gone || fail "the saver outlived its starter"
