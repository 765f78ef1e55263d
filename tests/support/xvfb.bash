# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Helpers for the scripts that run the desktop programs on a virtual X display.
# Source it; it starts nothing by itself. Every display and program started here is
# stopped by its own process id when the script ends.

skid_need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

source "$(dirname "${BASH_SOURCE[0]}")/work_folder.bash"

# A home, settings and a runtime folder of the test's own, never the user's.
# CTest has already cleared what a desktop session sets (tests/CMakeLists.txt);
# this is for a script run by hand as well. A script that reads a desktop's
# settings names that desktop itself. GSETTINGS_SCHEMA_DIR is left as it comes:
# CTest clears it, and schemas found there stand for the machine's own, which
# no script can take away either (tests/scripts/foreign_schemas.sh plants some).
export HOME="$skid_work/home" XDG_CONFIG_HOME="$skid_work/config" XDG_CACHE_HOME="$skid_work/cache"
export XDG_DATA_HOME="$skid_work/data" XDG_RUNTIME_DIR="$skid_work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION XDG_CONFIG_DIRS
export LANG=C.UTF-8 LC_ALL=C.UTF-8 GSETTINGS_BACKEND=memory XDG_DATA_DIRS=/usr/local/share:/usr/share
export MESA_SHADER_CACHE_DISABLE=true

# skid_start_xvfb [Xvfb options...]: a display of its own on a free number, in
# DISPLAY. -noreset keeps the root window as painted when the last client leaves.
skid_start_xvfb() {
  local numberFile="$skid_work/display.$RANDOM"
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 "$@" 3>"$numberFile" 2>"$skid_work/xvfb.log" &
  skid_pids+=($!)
  local i
  for i in $(seq 100); do
    [ -s "$numberFile" ] && break
    sleep 0.1
  done
  [ -s "$numberFile" ] || { echo "Xvfb did not start"; cat "$skid_work/xvfb.log"; exit 1; }
  export DISPLAY=":$(cat "$numberFile")"
}

# skid_wait_gone PID SECONDS: true when the process ended within that time.
skid_wait_gone() {
  local pid=$1 tenths=$(( ${2} * 10 ))
  local i
  for i in $(seq "$tenths"); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$pid" 2>/dev/null
}

# skid_wait_until PID SECONDS COMMAND...: true once COMMAND succeeds, looked at
# every tenth of a second; false when the process ends or the time passes first.
skid_wait_until() {
  local pid=$1 tenths=$(( $2 * 10 )) i
  shift 2
  for i in $(seq "$tenths"); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  "$@"
}

# skid_exit_code PID: the exit code of a background job that has ended.
skid_exit_code() {
  local code=0
  wait "$1" || code=$?
  echo "$code"
}

# skid_figure FILE NAME: a figure printed by skidplane-xshot ("lit", "like").
skid_figure() {
  awk -v name="$2" '$1 == name { print int($2) }' "$1"
}

# skid_wait_shown PID: waits until the full-screen saver's window is on screen
# (it is mapped once the first frame is drawn).
skid_wait_shown() {
  local pid=$1
  local i
  for i in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || { echo "the saver ended before it was shown"; return 1; }
    xdotool search --onlyvisible --name "^3D Skidplane$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "the saver's window never appeared"
  return 1
}

# skid_wait_lit PID NAME MINIMUM [xshot shot arguments]: waits until at least
# MINIMUM percent of the screen (or of the window given) is lit; the last shot is
# $skid_work/NAME.png, its figures $skid_work/NAME.txt.
skid_wait_lit() {
  local pid=$1 name=$2 minimum=$3
  shift 3
  local i
  for i in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || { echo "the saver ended before it drew"; return 1; }
    skid_shot "$name" "$@" 2>/dev/null || true
    [ "$(skid_figure "$skid_work/$name.txt" lit)" -ge "$minimum" ] 2>/dev/null && return 0
    sleep 0.2
  done
  echo "the saver never drew:"; cat "$skid_work/$name.txt"
  return 1
}

# skid_wait_redrawn PID NAME [xshot shot arguments]: waits until the screen (or
# the window given) has changed twice since this call, so the program has drawn
# after handling every event sent before it; the last shot is NAME.
skid_wait_redrawn() {
  local pid=$1 name=$2 changes=0 i
  shift 2
  skid_shot "$name.was" "$@"
  for i in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended while it was to draw"; return 1; }
    skid_shot "$name" "$@"
    if ! cmp -s "$skid_work/$name.png" "$skid_work/$name.was.png"; then
      changes=$((changes + 1))
      [ "$changes" -ge 2 ] && return 0
      cp "$skid_work/$name.png" "$skid_work/$name.was.png"
    fi
    sleep 0.1
  done
  echo "the program drew nothing new"
  return 1
}

# skid_shot NAME [xshot shot arguments]: a screenshot in $skid_work/NAME.png with
# its figures in $skid_work/NAME.txt.
skid_shot() {
  local name=$1
  shift
  "$SKID_BIN_DIR/skidplane-xshot" shot "$skid_work/$name.png" "$@" >"$skid_work/$name.txt"
}

# skid_ms_until_gone PID LIMIT_MS: milliseconds from now until the process ends,
# LIMIT_MS at most. Waits with the shell's own read timeout, so a loaded machine
# does not add the cost of starting a program to every look.
skid_ms_until_gone() {
  local pid=$1 limit=$2 start=${EPOCHREALTIME/./} fifo="$skid_work/never.$RANDOM" now
  mkfifo "$fifo"
  exec {never}<>"$fifo"
  while now=${EPOCHREALTIME/./}; kill -0 "$pid" 2>/dev/null && [ $(( (now - start) / 1000 )) -lt "$limit" ]; do
    read -r -t 0.005 -u "$never" || true
  done
  exec {never}<&-
  echo $(( (${EPOCHREALTIME/./} - start) / 1000 ))
}

# skid_wait_started PROGRAM: waits up to 30 s for a process whose file is PROGRAM
# (started by a screen-saver daemon) and prints its id; false when none came.
skid_wait_started() {
  local i pid
  for i in $(seq 300); do
    for pid in $(pgrep -x "$(basename "$1")" || true); do
      [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$1" ] && { echo "$pid"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# skid_wait_drawn_over PID RRGGBB: waits until the screen is the saver's picture
# with that colour on its ground: lit, mostly the colour, and more on it (cars,
# marks, the sky), neither the bare colour nor a daemon's black. The last
# figures in $lit and $like, every one seen in $skid_work/figures.
skid_wait_drawn_over() {
  local pid=$1 colour=$2 i
  for i in $(seq 300); do
    skid_shot active --like "$colour" 2>/dev/null || true
    lit=$(skid_figure "$skid_work/active.txt" lit)
    like=$(skid_figure "$skid_work/active.txt" like)
    echo "$lit $like" >>"$skid_work/figures"
    [ "${lit:-0}" -ge 90 ] && [ "${like:-0}" -ge 30 ] && [ "${like:-100}" -le 98 ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# skid_open_settings_dialog: skidplane-settings, once its window is on the
# display and drawn (its preview may show a dark screen: half of it lit is
# enough); its process id in $dialog, its window in $window, its
# output in $skid_work/dialog.log.
skid_open_settings_dialog() {
  "$SKID_BIN_DIR/skidplane-settings" >"$skid_work/dialog.log" 2>&1 &
  dialog=$!
  skid_pids+=($dialog)
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^3D Skidplane Screen Saver Settings$" | head -1) ||
    true
  [ -n "$window" ] || { echo "the dialog did not open"; cat "$skid_work/dialog.log"; exit 1; }
  skid_wait_lit "$dialog" dialog 50 --window "$window" || { echo "the dialog shows nothing"; exit 1; }
}
