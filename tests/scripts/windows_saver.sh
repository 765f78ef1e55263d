#!/usr/bin/env bash
# The Windows saver under Wine on a virtual X display: cross-builds skidplane.scr
# and its Win32 checks, then runs the saver as Windows would (/s, /p, /c) and
# checks what it draws, how it ends and what it writes to the registry.
set -uo pipefail

source_dir=${SKID_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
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
if ((${#data_args[@]})); then
  cmake --build "$windows_build" --target windows-zip >/dev/null || fail "the Windows zip is not made"
  unzip -l "$windows_build/skidplane-windows.zip" | grep -q "Skidplane/skidplane.scr" && pass "the zip holds the saver"
fi
saver=$windows_build/bin/skidplane.scr
checks=$windows_build/bin/skidplane-win32-check.exe
[ -f "$saver" ] && [ -f "$checks" ] || { echo "FAIL: the Windows programs are missing"; exit 1; }
if x86_64-w64-mingw32-objdump -p "$saver" | grep -i 'DLL Name' | grep -qiE 'libstdc|libgcc|libwinpthread'; then
  fail "the saver needs MinGW's DLLs"
fi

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
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 800x600x24 3>"$work/display" 2>"$work/xvfb.log" &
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
reg_query() { win reg query 'HKCU\Software\Mirthwerk\Skidplane' 2>/dev/null | tr -d '\r' | grep REG_ | sort; }
wait_for_window() { # name, seconds
  local i
  for ((i = 0; i < $2 * 4; i++)); do
    xdotool search --name "$1" 2>/dev/null | head -1 | grep . && return 0
    sleep 0.25
  done
  return 1
}

# --- The Win32 services ------------------------------------------------------------
echo "# Win32 checks"
win "$checks" >"$work/checks.log" 2>&1 && pass "the Win32 checks pass" || { cat "$work/checks.log"; fail "the Win32 checks"; }
tail -1 "$work/checks.log"
win reg delete 'HKCU\Software\Mirthwerk\Skidplane' /f >/dev/null 2>&1
corpus=$source_dir/../shared/corpus
[ -d "$corpus" ] || corpus=$source_dir/../../shared/corpus
if [ -d "$corpus/jpeg_gif" ]; then
  win "$checks" pictures "$(winpath "$(cd "$corpus" && pwd)/")" >"$work/pictures.log" 2>&1 &&
    pass "the pictures of the corpus decode" || { cat "$work/pictures.log"; fail "the picture checks"; }
  tail -1 "$work/pictures.log"
else
  echo "no corpus of pictures beside the sources: picture checks not run"
fi

# --- The saver, full screen ---------------------------------------------------------
# The ground is the wallpaper: a picture of one colour that no car or shadow has.
python3 "$source_dir/tests/win32/frame_check.py" --make-ground "$work/ground.bmp"
key='HKCU\Software\Mirthwerk\Skidplane'
win reg add 'HKCU\Control Panel\Desktop' /v Wallpaper /d "$(winpath "$work/ground.bmp")" /f >/dev/null
win reg add "$key" /v BGType /t REG_DWORD /d 1 /f >/dev/null
win reg add "$key" /v WantSky /t REG_DWORD /d 0 /f >/dev/null
# Many big cars, so that some have driven onto the ground by the frame taken.
win reg add "$key" /v NumCars /t REG_DWORD /d 60 /f >/dev/null
win reg add "$key" /v CarSize /t REG_DWORD /d 90 /f >/dev/null
[ -d "$build_dir/data" ] && win reg add "$key" /v dataPath /d "$(winpath "$build_dir/data/")" /f >/dev/null

run_saver() { # name of the ending, then the command that ends it
  local ending=$1
  shift
  rm -f "$work/frame.bmp"
  SKIDPLANE_FRAME_DUMP=$(winpath "$work/frame.bmp") SKIDPLANE_FRAME_DUMP_AFTER=${FRAME_AFTER:-3} \
    WIN_TIMEOUT=120 win "$saver" /s >"$work/saver-$ending.log" 2>&1 &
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

press_key() { xdotool key --clearmodifiers space; }
move_mouse() { # a nudge of two pixels is no user; a real move is
  xdotool mousemove 402 301
  sleep 1
  kill -0 "$saver_pid" 2>/dev/null && pass "the saver outlasts a nudge of the mouse" || fail "a nudge ended the saver"
  xdotool mousemove 100 100
}

echo "# The saver"
xdotool mousemove 400 300
# First, while no window of an earlier saver can linger on the screen: the grab
# of the screen as the ground, the desktop in the ground's colour.
xshot=${SKID_BIN_DIR:-$build_dir/bin}/skidplane-xshot
if [ -x "$xshot" ] && "$xshot" fill-root 2878dc; then
  win reg add "$key" /v BGType /t REG_DWORD /d 0 /f >/dev/null
  FRAME_AFTER=1 run_saver "a click" xdotool click 1
  python3 "$source_dir/tests/win32/frame_check.py" "$work/frame.bmp" && pass "the grabbed screen lies on the ground" ||
    fail "the grabbed screen is not on the ground"
  win reg add "$key" /v BGType /t REG_DWORD /d 1 /f >/dev/null
fi
FRAME_AFTER=6 run_saver "a key" press_key
if [ -f "$work/frame.bmp" ]; then
  cp "$work/frame.bmp" "$build_dir/windows-saver-frame.bmp"
  python3 "$source_dir/tests/win32/frame_check.py" --cars "$work/frame.bmp" && pass "the frame shows the ground and cars" ||
    fail "the frame does not show the ground and cars"
fi
FRAME_AFTER=1 run_saver "a mouse move" move_mouse
FRAME_AFTER=1 run_saver "the monitor powering down" win "$checks" power-off

# --- The preview ------------------------------------------------------------------------
echo "# The preview"
win "$checks" preview "$(winpath "$saver")" >"$work/preview.log" 2>&1 && pass "the preview starts and ends with its window" ||
  { cat "$work/preview.log"; fail "the preview"; }

# --- The settings dialog ------------------------------------------------------------------
echo "# The settings dialog"
dialog_title="3D Skidplane Screen Saver Settings"
run_dialog() { # the key that closes it
  win "$saver" /c >"$work/dialog.log" 2>&1 &
  local dialog_pid=$!
  if wait_for_window "$dialog_title" 30 >/dev/null; then
    sleep 1
    xdotool key "$1"
  else
    fail "the settings dialog did not open"
  fi
  wait "$dialog_pid" && pass "the dialog closes on $1 with code 0" || fail "the dialog did not close on $1"
  sed 's/^/  dialog: /' "$work/dialog.log" | head -20
}

win reg delete "$key" /v NumCars /f >/dev/null 2>&1
win reg delete "$key" /v CarSize /f >/dev/null 2>&1
run_dialog Return
reg_query >"$work/after-ok.txt"
sed 's/^/  /' "$work/after-ok.txt"
expect_value() { # name, type, data
  grep -qE "^ *$1 +$2 +$3\$" "$work/after-ok.txt" && pass "OK stores $1 = $3" || fail "OK did not store $1 as $2 $3"
}
expect_value NumCars REG_DWORD 0x5
expect_value NumSkids REG_DWORD 0x1f4
expect_value CarSize REG_DWORD 0x32
expect_value WantSky REG_DWORD 0x0
expect_value TileBG REG_DWORD 0x1
expect_value BGType REG_DWORD 0x1
expect_value PrimaryOnly REG_DWORD 0x1
expect_value BGPath REG_SZ 'C:\\WINDOWS\\Web\\Wallpaper\\'
# Every car type selected: the list of unselected ones is empty.
expect_value DataSelection REG_MULTI_SZ ''

win reg add "$key" /v NumCars /t REG_DWORD /d 42 /f >/dev/null
reg_query >"$work/before-cancel.txt"
run_dialog Escape
reg_query >"$work/after-cancel.txt"
cmp -s "$work/before-cancel.txt" "$work/after-cancel.txt" && pass "Escape leaves the registry as it was" ||
  { diff "$work/before-cancel.txt" "$work/after-cancel.txt"; fail "Escape changed the registry"; }

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
