#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The Windows saver at the screen's scale, under Wine. The manifest is read back
# out of the built skidplane.scr. Then, on one virtual screen at 96 and at 192 DPI
# (Wine's LogPixels): the saver's frame covers the screen pixel for pixel, its
# grab keeps every pixel of a one-pixel checker, and the settings dialog at 192
# DPI is twice the one at 96, its product picture too, with no control cut off.
#
# Wine (8.0) has one density for the whole desktop and tells a program that is
# not DPI-aware the same real pixels as an aware one, so these checks hold the
# saver's own sizes to the screen, not the system's scaling: the smaller screen
# an unaware program is told, the blur of its scaled frames and grab, monitors
# of different scales, a move between them (WM_DPICHANGED) and a preview window
# of another DPI awareness happen on Windows alone. Its virtual display has one
# monitor; the span over several is checked with the monitor placement's tests.
# A screen large enough for the dialog at 192 DPI.
screen_width=1600
screen_height=1200
xvfb_screen=${screen_width}x$screen_height
source "$(dirname "$0")/../support/wine.bash"

echo "# The manifest"
python3 "$source_dir/tests/win32/manifest_check.py" "$saver" >"$work/manifest.log" 2>&1 &&
  pass "the manifest is in the saver as it should be" || fail "the manifest"
grep -E '^(ok|FAIL)' "$work/manifest.log"

key='HKCU\Software\Mirthwerk\Skidplane'
xshot=${SKID_BIN_DIR:-$build_dir/bin}/skidplane-xshot

at_dpi() { # dpi: Wine reads LogPixels when a program starts
  win reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
  timeout 20 "$wineserver" -w
}

shoot_dialog() {
  win "$checks" dialog-shot "$(winpath "$work/dialog-$dpi.bmp")" >"$work/dialog-$dpi.log" 2>&1 &&
    pass "the dialog at $dpi DPI is read back whole" || { cat "$work/dialog-$dpi.log"; fail "the dialog at $dpi DPI"; }
  grep -E '^(dialog|picture) ' "$work/dialog-$dpi.log"
}
on_dialog=shoot_dialog

click_after_measuring() { # the saver window on the X display, then a click to end it
  local size
  size=$(xdotool search --name '^3D Skidplane$' getwindowgeometry 2>/dev/null | sed -n 's/.*Geometry: //p' | head -1)
  [ "$size" = "${screen_width}x$screen_height" ] && pass "the saver window at $dpi DPI covers the screen: $size" ||
    fail "the saver window at $dpi DPI is ${size:-not found}, the screen ${screen_width}x$screen_height"
  xdotool mousemove $((screen_width / 2)) $((screen_height / 2)) click 1
  # The first Wine program on a new display may miss a click that comes early.
  sleep 2
  kill -0 "$saver_pid" 2>/dev/null && xdotool click 1
}

[ -d "$build_dir/data" ] && win reg add "$key" /v dataPath /d "$(winpath "$build_dir/data/")" /f >/dev/null
for dpi in 96 192; do
  echo "# At $dpi DPI"
  at_dpi "$dpi"
  if [ -x "$xshot" ] && "$xshot" checker-root; then
    win reg add "$key" /v BGType /t REG_DWORD /d 0 /f >/dev/null
    export SKIDPLANE_GRAB_DUMP
    SKIDPLANE_GRAB_DUMP=$(winpath "$work/grab.bmp")
    rm -f "$work/grab.bmp"
    FRAME_AFTER=1 run_saver "a click at $dpi DPI" click_after_measuring
    unset SKIDPLANE_GRAB_DUMP
    if [ -f "$work/frame.bmp" ]; then
      size=$(python3 -c "import sys; sys.path.insert(0, '$source_dir/tests/win32'); from frame_check import read_frame; \
w, h, _ = read_frame('$work/frame.bmp'); print(f'{w}x{h}')")
      [ "$size" = "${screen_width}x$screen_height" ] && pass "the frame at $dpi DPI covers the screen: $size" ||
        fail "the frame at $dpi DPI is $size, the screen ${screen_width}x$screen_height"
    fi
    [ -f "$work/grab.bmp" ] && python3 "$source_dir/tests/win32/dpi_check.py" grab "$work/grab.bmp" \
      "$screen_width" "$screen_height" && pass "the grab at $dpi DPI has the screen's full resolution" ||
      fail "the grab at $dpi DPI lost detail"
  else
    echo "no skidplane-xshot built beside the saver: the frame and the grab at $dpi DPI not checked"
  fi
  run_dialog Escape
done
if [ -f "$work/dialog-96.bmp" ] && [ -f "$work/dialog-192.bmp" ]; then
  python3 "$source_dir/tests/win32/dpi_check.py" dialogs "$work/dialog-96.bmp" "$work/dialog-96.log" \
    "$work/dialog-192.bmp" "$work/dialog-192.log" && pass "the dialog at 192 DPI is the one at 96 twice over" ||
    fail "the dialog does not scale"
  cp "$work/dialog-96.bmp" "$work/dialog-192.bmp" "$build_dir/" 2>/dev/null
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
