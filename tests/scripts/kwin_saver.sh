#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The saver on KDE Plasma's compositor, a headless KWin in a D-Bus session of
# its own: with no screen copy there, the ground is the screen as KWin's
# screenshot service hands it over (a full-screen window of a marker colour),
# allowed by the desktop file the install rules write and nothing else; the
# build tree's program, which that file does not name, is refused and falls back
# to the wallpaper; a key and a pointer move through KWin's fake input end it;
# a key and SIGTERM end it while it waits for a bus that never answers;
# swayidle starts it; with two outputs it covers both.
set -euo pipefail

source "$SKID_SOURCE_DIR/tests/support/kwin.bash"

# Installed as a package installs: staged, then its prefix moved to where the
# desktop file's Exec says it is (the staged /etc is left behind). By the build's
# owner (as root, before the script runs again as the test user, who reads it
# there), in the build tree.
staged=${SKID_BUILD_DIR:-$SKID_BIN_DIR}/kwin-lane
if [ -z "${SKID_KWIN_SESSION:-}" ] && [ -w "${SKID_BUILD_DIR:-$SKID_BIN_DIR}" ]; then
  rm -rf "$staged"
  mkdir -p "$staged"
  DESTDIR="$staged/stage" timeout 300 cmake --install "${SKID_BUILD_DIR:-$SKID_BIN_DIR}" --prefix "$staged/prefix" \
    >"$staged/install.log" 2>&1 || { cat "$staged/install.log"; exit 1; }
  mv "$staged/stage$staged/prefix" "$staged/prefix"
  rm -rf "$staged/stage"
  chmod -R a+rX "$staged"
fi

# Its own D-Bus session, once the script runs as the test user.
if [ "$(id -u)" -ne 0 ] && [ -z "${SKID_KWIN_SESSION:-}" ]; then
  skid_need() { command -v "$1" >/dev/null || { echo "skipped: $1 is not installed"; exit 77; }; }
  skid_need dbus-run-session
  SKID_KWIN_SESSION=1 exec timeout 300 dbus-run-session -- bash "$0"
fi
source "$SKID_SOURCE_DIR/tests/support/wayland.bash"
skid_need_tools swayidle python3 timeout
for tool in skidplane-wlcolour skidplane-kwinshot skidplane-kwininput; do
  [ -x "$SKID_BIN_DIR/$tool" ] || { echo "skipped: no $tool (tests built without Wayland or Plasma's protocols)"; exit 77; }
done
installed=$staged/prefix/bin/skidplane
[ -x "$installed" ] && [ -f "$staged/prefix/share/applications/skidplane.desktop" ] ||
  { echo "skipped: this build installs no Wayland saver"; exit 77; }
grep -qx "Exec=$installed" "$staged/prefix/share/applications/skidplane.desktop" ||
  { echo "the installed desktop file does not name the installed saver"; exit 1; }

orange=ff6000
blue=0030ff
width=640
height=480
unset KWIN_SCREENSHOT_NO_PERMISSION_CHECKS
# The test's screenshot reader is allowed as the saver is, by a desktop file.
mkdir -p "$skid_work/share/applications"
cat >"$skid_work/share/applications/skidplane-test-shot.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Screenshots of the saver's tests
Exec=$SKID_BIN_DIR/skidplane-kwinshot
NoDisplay=true
X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2
DESKTOP
export XDG_DATA_DIRS="$skid_work/share:$staged/prefix/share:/usr/local/share:/usr/share"
# The wallpaper the saver falls back on, as GNOME's settings name it.
skid_picture "$skid_work/blue.png" $blue
export XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
printf "[org/gnome/desktop/background]\npicture-uri='file://%s'\npicture-options='stretched'\n" \
  "$skid_work/blue.png" >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"

# start_kwin OUTPUTS: KWin with that many outputs side by side, its log in
# kwin.log, and the fake keyboard and pointer made at once, before any program
# under test starts (send_input writes to it).
start_kwin() {
  rm -f "$XDG_RUNTIME_DIR/wl-kde"
  KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 timeout 300 "$kwin" --virtual --width $width --height $height \
    --output-count "$1" --socket wl-kde --no-lockscreen --no-global-shortcuts --no-kactivities \
    >"$skid_work/kwin.log" 2>&1 &
  kwin_pid=$!
  skid_pids+=($kwin_pid)
  export WAYLAND_DISPLAY=wl-kde
  local i
  for i in $(seq 150); do
    [ -S "$XDG_RUNTIME_DIR/wl-kde" ] && break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/wl-kde" ] || { echo "KWin did not start"; cat "$skid_work/kwin.log"; exit 1; }
  start_input
  wait_for_screenshots
}

stop_kwin() {
  exec {input}>&-
  kill "$input_pid" 2>/dev/null || true
  kill "$kwin_pid" 2>/dev/null || true
  skid_wait_gone "$kwin_pid" 10 || { echo "KWin did not end"; exit 1; }
}

# shot NAME OUTPUT [RRGGBB]: the Nth output read through KWin's service. Once
# the service has answered, it answers every call: a shot that fails says why
# and fails the test.
shot() {
  timeout 30 "$SKID_BIN_DIR/skidplane-kwinshot" $(( ($2 - 1) * width )) 0 $width $height "$skid_work/$1.ppm" \
    2>>"$skid_work/shots.log" || { echo "no screenshot of output $2:"; cat "$skid_work/shots.log"; exit 1; }
  skid_shot_figures "$1" "${3:-000000}"
}

# wait_for_screenshots: KWin loads its screenshot service a moment after its
# socket shows; the first shot waits for it, 30 s at most, and says when it
# had to. A KWin that never offers it cannot run this test.
wait_for_screenshots() {
  local i
  for i in $(seq 60); do
    if timeout 30 "$SKID_BIN_DIR/skidplane-kwinshot" 0 0 $width $height "$skid_work/first.ppm" \
      2>"$skid_work/first-shot.log"; then
      [ "$i" -eq 1 ] || echo "waited for KWin's screenshot service: $(( i - 1 )) calls went unanswered first"
      return 0
    fi
    sleep 0.5
  done
  echo "skipped: KWin's screenshot service never answered: $(cat "$skid_work/first-shot.log")"
  exit 77
}

# start_saver NAME PROGRAM [options]: the full-screen saver; its id in $saver.
start_saver() {
  local name=$1 program=$2
  shift 2
  timeout 120 "$program" --fullscreen --seed 3 --cars 6 --background grab "$@" >"$skid_work/$name.log" 2>&1 &
  saver=$!
  skid_pids+=($saver)
}

# wait_covered NAME OUTPUT [RRGGBB [BEFORE]]: the saver covers the output: its
# picture moves from shot to shot (the cars drive; nothing else on the screen
# moves) and differs from the screen before it (the shot BEFORE, by default the
# marker's), and where a colour is given, its ground is of that colour. The
# ground may be the marker itself, so a covered output can keep most of its
# pixels. The last shot is NAME.
wait_covered() {
  local name=$1 output=$2 colour=${3:-} before=${4:-marker} i moved
  for i in $(seq 100); do
    kill -0 "$saver" 2>/dev/null || { echo "the saver ended early"; cat "$skid_work/$name.log"; exit 1; }
    [ -f "$skid_work/$name.ppm" ] && mv "$skid_work/$name.ppm" "$skid_work/$name.previous.ppm"
    shot "$name" "$output" "${colour:-000000}"
    if [ -f "$skid_work/$name.previous.ppm" ] &&
      [ "$(skid_changed "$before" "$name.previous")" -ge 1 ] && [ "$(skid_changed "$before" "$name")" -ge 1 ] &&
      [ "$(skid_changed "$name.previous" "$name")" -ge 1 ] &&
      { [ -z "$colour" ] || [ "$(skid_figure "$skid_work/$name.txt" like)" -ge 30 ]; }; then
      return 0
    fi
    sleep 0.2
  done
  echo "the saver never covered output $output"; cat "$skid_work/$name.log" "$skid_work/shots.log"; exit 1
}

# input_ends HOW ARGS...: the fake input ends the saver, code 0.
input_ends() {
  send_input "$@"
  skid_wait_gone "$saver" 10 || { echo "hang: still running 10 s after the $* (a hang check, not a speed check)"; exit 1; }
  [ "$(skid_exit_code "$saver")" -eq 0 ] || { echo "exit code after the $*"; exit 1; }
}

# show_marker: the marker window fills the first output; the shot is "marker".
show_marker() {
  timeout 300 "$SKID_BIN_DIR/skidplane-wlcolour" $orange >"$skid_work/marker.log" 2>&1 &
  skid_pids+=($!)
  for i in $(seq 100); do
    shot marker 1 $orange
    [ "$(skid_figure "$skid_work/marker.txt" like)" -ge 95 ] && return 0
    sleep 0.2
  done
  echo "the marker window never filled the screen"; cat "$skid_work/shots.log" "$skid_work/kwin.log"; exit 1
}

start_kwin 1
show_marker

# The installed saver is allowed: its first top view shows the marker on the ground.
start_saver grab "$installed"
wait_covered grab 1 $orange
echo "installed saver: like the marker $(skid_figure "$skid_work/grab.txt" like)%"
[ "$(skid_figure "$skid_work/grab.txt" like)" -ge 30 ] || { echo "the ground does not show the screen"; exit 1; }
[ ! -s "$skid_work/grab.log" ] || { echo "the saver said something:"; cat "$skid_work/grab.log"; exit 1; }
input_ends key

# The build tree's saver is no program the desktop file names: refused, the
# ground is the wallpaper.
start_saver refused "$SKID_BIN_DIR/skidplane"
wait_covered refused 1 $blue
shot refused_marker 1 $orange
echo "refused: like the wallpaper $(skid_figure "$skid_work/refused.txt" like)%," \
  "like the marker $(skid_figure "$skid_work/refused_marker.txt" like)%"
[ "$(skid_figure "$skid_work/refused.txt" like)" -ge 30 ] || { echo "a refusal did not fall back to the wallpaper"; exit 1; }
[ "$(skid_figure "$skid_work/refused_marker.txt" like)" -le 5 ] || { echo "the refused saver shows the screen"; exit 1; }
input_ends move 40 30

# A bus that never answers keeps the saver waiting for the screen, before any
# surface of its own shows: a key meanwhile still ends it, as does SIGTERM. The
# bus writes a line for every connection it takes: the saver is waiting then.
timeout 120 python3 -c '
import socket, sys
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(8)
held = []
while True:
    held.append(listener.accept())
    print("taken", flush=True)
' "$skid_work/silent-bus" >"$skid_work/silent-bus.log" &
skid_pids+=($!)
for i in $(seq 50); do
  [ -S "$skid_work/silent-bus" ] && break
  sleep 0.1
done
[ -S "$skid_work/silent-bus" ] || { echo "the silent bus did not start"; exit 1; }
# start_waiting: a saver that waits on the silent bus, once it is waiting.
start_waiting() {
  local before
  before=$(wc -l <"$skid_work/silent-bus.log")
  DBUS_SESSION_BUS_ADDRESS=unix:path=$skid_work/silent-bus start_saver waiting "$installed"
  for i in $(seq 200); do
    [ "$(wc -l <"$skid_work/silent-bus.log")" -gt "$before" ] && return 0
    kill -0 "$saver" 2>/dev/null || { echo "the saver ended before it called the bus"; cat "$skid_work/waiting.log"; exit 1; }
    sleep 0.1
  done
  echo "the saver never called the bus"; exit 1
}
start_waiting
input_ends key
start_waiting
kill -TERM "$saver"
skid_wait_gone "$saver" 10 || { echo "hang: still running 10 s after SIGTERM while waiting for the screen (a hang check, not a speed check)"; exit 1; }

# Idle for a second: swayidle starts the saver through KWin's idle protocol.
skid_start_when_idle "$installed" --fullscreen --seed 3 --cars 6
wait_covered idle 1
send_input key
skid_ended_on_key
kill "$idle" 2>/dev/null || true
stop_kwin

# Two outputs: one overlay each, one scene spanning both.
start_kwin 2
show_marker
shot before2 2
start_saver two1 "$installed" --all-monitors
wait_covered two1 1
wait_covered two2 2 "" before2
for output in 1 2; do
  lit=$(skid_figure "$skid_work/two$output.txt" lit)
  echo "two outputs: output $output lit $lit%"
  [ "$lit" -ge 95 ] || { echo "output $output is not covered"; exit 1; }
done
input_ends key
# The waits the screenshot service made the test take.
[ ! -s "$skid_work/shots.log" ] || cat "$skid_work/shots.log"
echo "on KWin: the installed saver grabbed the screen through the screenshot service, the build tree's fell back" \
  "to the wallpaper, a key and a pointer move ended it, swayidle started it, two outputs were covered"
