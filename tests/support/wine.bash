# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Helpers for the scripts that run Windows programs under Wine on a virtual X
# display. Sourcing it installs what is missing (as root), cross-builds the
# Windows programs into $windows_build, starts Xvfb and makes a Wine prefix of
# the script's own; all of it goes away, by process id, when the script ends.
# A script that builds the setup program sets needs_makensis=yes first; one that
# needs another screen than 800x600 sets xvfb_screen (WxH) first.
#   skip, fail, pass         report lines; $failures and $passes count them
#   $saver, $checks          the built skidplane.scr and skidplane-win32-check.exe
#   $work                    a scratch folder
#   win ARGS                 wine under a timeout ($WIN_TIMEOUT seconds, 60)
#   winpath PATH             a Linux path as Windows sees it
#   reg_query [KEY]          the values of KEY ($settings_key), one a line
#   wait_for_focus NAME S    until the keyboard is on the window NAME, within S seconds
#   run_saver ENDING CMD...  $saver /s until CMD ends it; frame in $work/frame.bmp
#   wait_for_frames N        in CMD: until the saver has drawn N frames more
#   run_dialog KEY           $saver /c until KEY closes it; $on_dialog runs first
set -uo pipefail

source_dir=${SKID_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
build_dir=${SKID_BUILD_DIR:-$source_dir/build}
windows_build=$build_dir/windows

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok   $*"; passes=$((passes + 1)); }
failures=0
passes=0

# --- Tools -------------------------------------------------------------------
need_install=()
command -v x86_64-w64-mingw32-g++ >/dev/null || need_install+=(g++-mingw-w64-x86-64)
[ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null || need_install+=(wine wine64)
command -v Xvfb >/dev/null || need_install+=(xvfb)
command -v xdotool >/dev/null || need_install+=(xdotool)
command -v zip >/dev/null || need_install+=(zip)
command -v unzip >/dev/null || need_install+=(unzip)
[ -n "${needs_makensis:-}" ] && ! command -v makensis >/dev/null && need_install+=(nsis)
if ((${#need_install[@]})); then
  [ "$(id -u)" -eq 0 ] || skip "cannot install ${need_install[*]} without root"
  { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need_install[@]}"; } >/dev/null 2>&1 ||
    skip "cannot install ${need_install[*]}"
fi
if [ -x /usr/lib/wine/wine64 ]; then wine=/usr/lib/wine/wine64; else wine=$(command -v wine64); fi
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
command -v python3 >/dev/null || skip "python3 is needed to read the saver's frame"

# --- Cross build ---------------------------------------------------------------
data_args=()
[ -d "$build_dir/data" ] && data_args=(-DSKID_DATA_DIR="$build_dir/data")
cmake -S "$source_dir" -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64.cmake" "${data_args[@]}" >/dev/null ||
  { echo "FAIL: cannot configure the Windows build"; exit 1; }
cmake --build "$windows_build" -j2 || { echo "FAIL: the Windows build fails"; exit 1; }
saver=$windows_build/bin/skidplane.scr
checks=$windows_build/bin/skidplane-win32-check.exe
[ -f "$saver" ] && [ -f "$checks" ] || { echo "FAIL: the Windows programs are missing"; exit 1; }

# --- Display and Wine prefix -----------------------------------------------------
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "${WINEPREFIX:-}" ] && timeout 20 "$wineserver" -k >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and says which.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${xvfb_screen:-800x600}x24" 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || skip "no X display could be started"
display=$(head -1 "$work/display")
export DISPLAY=:$display
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# An initialised prefix takes a while to make: it is made once and copied.
prefix_cache=$build_dir/wine-prefix
if [ ! -f "$prefix_cache/.ready" ]; then
  rm -rf "$prefix_cache"
  WINEPREFIX=$prefix_cache timeout 300 "$wine" wineboot -i >/dev/null 2>&1
  # Unmanaged windows close at once instead of waiting for the window manager.
  WINEPREFIX=$prefix_cache timeout 60 "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  WINEPREFIX=$prefix_cache timeout 60 "$wineserver" -w
  [ -f "$prefix_cache/system.reg" ] || skip "Wine cannot make a prefix here"
  touch "$prefix_cache/.ready"
fi
export WINEPREFIX=$work/prefix
cp -a "$prefix_cache" "$WINEPREFIX"

win() { timeout "${WIN_TIMEOUT:-60}" "$wine" "$@"; }
winpath() { echo "Z:${1//\//\\}"; }
settings_key='HKCU\Software\Mirthwerk\Skidplane'
reg_query() { # [key]: its values, sorted, one "name type data" line each
  win reg query "${1:-$settings_key}" 2>/dev/null | tr -d '\r' | grep REG_ | sort
}
# A window is named a little before it is mapped and given the keyboard: a key
# sent in between goes to no window.
wait_for_focus() { # name, seconds
  local i
  for ((i = 0; i < $2 * 4; i++)); do
    xdotool getwindowfocus -f getwindowname 2>/dev/null | grep -qE "$1" && return 0
    sleep 0.25
  done
  return 1
}

# --- The saver, full screen and as its settings dialog -------------------------------
run_saver() { # name of the ending, then the command that ends it
  local ending=$1
  shift
  rm -f "$work/frame.bmp" "$work/frames"
  SKIDPLANE_FRAME_DUMP=$(winpath "$work/frame.bmp") SKIDPLANE_FRAME_DUMP_AFTER=${FRAME_AFTER:-3} \
    SKIDPLANE_FRAME_COUNT=$(winpath "$work/frames") WIN_TIMEOUT=120 win "$saver" /s >"$work/saver-$ending.log" 2>&1 &
  local saver_pid=$!
  local i
  for ((i = 0; i < 240; i++)); do
    [ -f "$work/frame.bmp" ] && break
    kill -0 "$saver_pid" 2>/dev/null || break
    sleep 0.25
  done
  [ -f "$work/frame.bmp" ] && pass "the saver draws a frame ($ending)" || fail "the saver wrote no frame ($ending)"
  "$@"
  local ended=
  for ((i = 0; i < 120; i++)); do
    kill -0 "$saver_pid" 2>/dev/null || { ended=yes; break; }
    sleep 0.25
  done
  if [ -z "$ended" ]; then
    fail "the saver did not end on $ending"
    kill "$saver_pid" 2>/dev/null
  fi
  wait "$saver_pid"
  local code=$?
  [ -n "$ended" ] && { [ "$code" -eq 0 ] && pass "the saver ends on $ending with code 0" || fail "the saver ended on $ending with code $code"; }
  sed 's/^/  saver: /' "$work/saver-$ending.log" | head -20
}

frames_drawn() { cat "$work/frames" 2>/dev/null || echo 0; }
# Frames drawn after input was sent show that the saver has handled it: Windows
# paints only when no input is waiting. Two, as Wine may pass the input on while
# the first is drawn.
wait_for_frames() { # count
  local from i
  from=$(frames_drawn)
  for ((i = 0; i < 40; i++)); do
    (($(frames_drawn) >= from + $1)) && return 0
    kill -0 "$saver_pid" 2>/dev/null || return 1
    sleep 0.25
  done
  echo "the saver drew no $1 frames in 10 seconds (a hang check)"
  return 1
}

press_key() { xdotool key --clearmodifiers space; }

dialog_title="3D Skidplane Screen Saver Settings"
on_dialog=true
run_dialog() { # the key that closes it
  win "$saver" /c >"$work/dialog.log" 2>&1 &
  local dialog_pid=$!
  if wait_for_focus "$dialog_title" 30; then
    "$on_dialog"
    xdotool key "$1"
  else
    fail "the settings dialog did not open"
  fi
  wait "$dialog_pid" && pass "the dialog closes on $1 with code 0" || fail "the dialog did not close on $1"
  sed 's/^/  dialog: /' "$work/dialog.log" | head -20
}
