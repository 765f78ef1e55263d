#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The Windows saver under Wine on a virtual X display: cross-builds skidplane.scr
# and its Win32 checks, then runs the saver as Windows would (/s, /p, /c) and
# checks what it draws, how it ends and what it writes to the registry.
source "$(dirname "$0")/../support/wine.bash"

if ((${#data_args[@]})); then
  cmake --build "$windows_build" --target windows-zip >/dev/null || fail "the Windows zip is not made"
  zipped=$(unzip -l "$windows_build/skidplane-windows.zip" | awk '$4 == "Skidplane/skidplane.scr" { print $1 }')
  [ -n "$zipped" ] && pass "the zip holds the saver" || fail "the zip holds no saver"
  [ -n "$zipped" ] && [ "$zipped" -lt 3000000 ] && pass "stripped: $zipped bytes" || fail "the zipped saver has ${zipped:-no} bytes"
fi
if x86_64-w64-mingw32-objdump -p "$saver" | grep -i 'DLL Name' | grep -qiE 'libstdc|libgcc|libwinpthread'; then
  fail "the saver needs MinGW's DLLs"
fi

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

move_mouse() { # a nudge of two pixels is no user; a real move is
  xdotool mousemove 402 301
  wait_for_frames 2 && pass "the saver outlasts a nudge of the mouse" || fail "a nudge ended the saver"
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

# Windows 10 and 11 keep their wallpapers in subfolders of the default folder.
echo "# Load Random Image from today's wallpaper folders"
wallpapers=$WINEPREFIX/drive_c/windows/Web/Wallpaper
mkdir -p "$wallpapers/Windows" "$wallpapers/Theme1"
cp "$work/ground.bmp" "$wallpapers/Windows/img0.bmp"
win reg add "$key" /v BGType /t REG_DWORD /d 2 /f >/dev/null
win reg delete "$key" /v BGPath /f >/dev/null 2>&1
# No wallpaper to fall back to: only the random picture can give the ground.
win reg add 'HKCU\Control Panel\Desktop' /v Wallpaper /d "" /f >/dev/null
FRAME_AFTER=1 run_saver "a key, with a random picture" press_key
python3 "$source_dir/tests/win32/frame_check.py" "$work/frame.bmp" &&
  pass "the picture in a subfolder of the default folder lies on the ground" ||
  fail "no picture from the subfolders of the default folder"
rm -rf "$wallpapers"
win reg add "$key" /v BGType /t REG_DWORD /d 1 /f >/dev/null
win reg add 'HKCU\Control Panel\Desktop' /v Wallpaper /d "$(winpath "$work/ground.bmp")" /f >/dev/null

# --- The preview ------------------------------------------------------------------------
echo "# The preview"
win "$checks" preview "$(winpath "$saver")" >"$work/preview.log" 2>&1 && pass "the preview starts and ends with its window" ||
  { cat "$work/preview.log"; fail "the preview"; }

# --- No data anywhere ---------------------------------------------------------------------
echo "# No data anywhere"
mkdir -p "$work/no-data"
no_data=$(winpath "$work/no-data/")
win reg add "$key" /v dataPath /d "$no_data" /f >/dev/null
win "$checks" preview-without-data "$(winpath "$saver")" >"$work/preview-no-data.log" 2>&1 &&
  pass "the preview without data shows no box and ends" || { cat "$work/preview-no-data.log"; fail "the preview without data"; }

# The box goes by itself after 10 seconds: input must end it well before.
box_ends() { # name of the ending, then the command that ends it
  local ending=$1
  shift
  xdotool mousemove 400 300
  win "$saver" /s >"$work/no-data-$ending.log" 2>&1 &
  local saver_pid=$!
  if wait_for_focus '^Error!$' 30; then
    pass "a box tells of the missing data ($ending)"
  else
    fail "no box told of the missing data ($ending)"
    sed 's/^/  saver: /' "$work/no-data-$ending.log" | head -20
  fi
  "$@"
  local i ended=
  for ((i = 0; i < ${wait_quarters:-20}; i++)); do
    kill -0 "$saver_pid" 2>/dev/null || { ended=yes; break; }
    sleep 0.25
  done
  [ -n "$ended" ] && pass "the box and the saver end on $ending" || { fail "the box stays on $ending"; kill "$saver_pid"; }
  wait "$saver_pid"
}
box_ends "a key" xdotool key --clearmodifiers x
grep -qF "Looked for car packs (*.car) in $no_data" "$work/no-data-a key.log" &&
  pass "the message names the folder it looked in" || { cat "$work/no-data-a key.log"; fail "the message names no folder"; }
box_ends "a mouse move" xdotool mousemove 100 100
box_ends "a click" xdotool click 1
wait_quarters=80 box_ends "no input for ten seconds" true
[ -d "$build_dir/data" ] && win reg add "$key" /v dataPath /d "$(winpath "$build_dir/data/")" /f >/dev/null

# --- The settings dialog ------------------------------------------------------------------
echo "# The settings dialog"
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

# Numbers outside the bars' ranges and values of the wrong type: the dialog shows
# what it can and OK writes what it shows.
win reg add "$key" /v NumCars /t REG_DWORD /d 500 /f >/dev/null
win reg add "$key" /v CarSize /t REG_SZ /d 70 /f >/dev/null
win reg add "$key" /v BGType /t REG_DWORD /d 7 /f >/dev/null
win reg add "$key" /v NumSkids /t REG_DWORD /d 0xffffffff /f >/dev/null
run_dialog Return
reg_query >"$work/after-ok.txt"
expect_value NumCars REG_DWORD 0x64
expect_value CarSize REG_DWORD 0x32
expect_value BGType REG_DWORD 0x0
expect_value NumSkids REG_DWORD 0xa

# The folder picker, pressed from outside as a user would.
mkdir -p "$work/pictures"
cp "$work/ground.bmp" "$work/pictures/"
win reg add "$key" /v BGType /t REG_DWORD /d 2 /f >/dev/null
win reg add "$key" /v BGPath /d "$(winpath "$work/pictures/")" /f >/dev/null
press_picker() {
  win "$checks" dialog-picker >"$work/picker.log" 2>&1 && pass "one folder picker, owned by the dialog, modal" ||
    fail "the folder picker"
  grep -E '^(ok|FAIL)' "$work/picker.log" | sed 's/^/  /'
}
on_dialog=press_picker
run_dialog Escape
on_dialog=true

win reg add "$key" /v NumCars /t REG_DWORD /d 42 /f >/dev/null
reg_query >"$work/before-cancel.txt"
run_dialog Escape
reg_query >"$work/after-cancel.txt"
cmp -s "$work/before-cancel.txt" "$work/after-cancel.txt" && pass "Escape leaves the registry as it was" ||
  { diff "$work/before-cancel.txt" "$work/after-cancel.txt"; fail "Escape changed the registry"; }

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
