#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The Windows saver at the screen's scale, under Wine. The manifest is read back
# out of the built skidplane.scr. Then, on one virtual screen at 96 and at 192 DPI
# (Wine's LogPixels): the saver's frame covers the screen pixel for pixel and its
# grab keeps every pixel of a one-pixel checker. The settings dialog is shown at
# 96, 120, 144, 168, 192 and 240 DPI, once with Wine's own fonts (its Tahoma, the
# shell dialog font) and once with the dialog font mapped to a system font that
# is wider (DejaVu Sans): it grows with the density, its product picture by the
# same factor, and no control lies over another or the picture and no label is
# too narrow for its text, as the window rectangles and the text extents in the
# dialog's font tell.
#
# Wine (8.0) has one density for the whole desktop and tells a program that is
# not DPI-aware the same real pixels as an aware one, so these checks hold the
# saver's own sizes to the screen, not the system's scaling: the smaller screen
# an unaware program is told, the blur of its scaled frames and grab, monitors
# of different scales, a move between them (WM_DPICHANGED) and a preview window
# of another DPI awareness happen on Windows alone. Its virtual display has one
# monitor; the span over several is checked with the monitor placement's tests.
# A screen large enough for the dialog at 240 DPI.
screen_width=2400
screen_height=1800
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

shoot_dialog() { # into $shot.bmp and $shot.log
  win "$checks" dialog-shot "$(winpath "$shot.bmp")" >"$shot.log" 2>&1 &&
    pass "the dialog at $dpi DPI ($fonts fonts) fits, as read back" || { cat "$shot.log"; fail "the dialog at $dpi DPI ($fonts fonts)"; }
  grep -E '^(dialog|picture|font) ' "$shot.log"
}
on_dialog=shoot_dialog

# Wine's fonts: the system's where Wine's package brought them, else Debian's
# package of them unpacked once beside the build. Copied into the prefix's Fonts
# folder for the runs with them, removed for the runs without.
wine_fonts=/usr/share/wine/fonts
if [ ! -f "$wine_fonts/tahoma.ttf" ]; then
  wine_fonts=$build_dir/wine-fonts/usr/share/wine/fonts
  if [ ! -f "$wine_fonts/tahoma.ttf" ]; then
    mkdir -p "$build_dir/wine-fonts"
    (cd "$build_dir/wine-fonts" && apt-get download fonts-wine >/dev/null 2>&1 && dpkg-deb -x fonts-wine_*.deb .)
  fi
fi
substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
with_fonts() { # wine or system
  local font
  if [ "$1" = wine ]; then
    cp "$wine_fonts"/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    win reg add "$substitutes" /v "MS Shell Dlg 2" /d Tahoma /f >/dev/null
  else
    for font in "$wine_fonts"/*.ttf; do rm -f "$WINEPREFIX/drive_c/windows/Fonts/$(basename "$font")"; done
    win reg add "$substitutes" /v "MS Shell Dlg 2" /d "DejaVu Sans" /f >/dev/null
  fi
  timeout 20 "$wineserver" -w
}
font_sets=()
[ -f "$wine_fonts/tahoma.ttf" ] && font_sets+=(wine) || echo "Wine's fonts are not to be had here: the dialog with them not checked"
fc-list 2>/dev/null | grep -q 'DejaVu Sans' && font_sets+=(system) || echo "no DejaVu Sans here: the dialog without Wine's fonts not checked"
((${#font_sets[@]})) || fail "no font to show the dialog in"

click_after_measuring() { # the saver window on the X display, then a click to end it
  local size
  size=$(xdotool search --name '^3D Skidplane$' getwindowgeometry 2>/dev/null | sed -n 's/.*Geometry: //p' | head -1)
  [ "$size" = "${screen_width}x$screen_height" ] && pass "the saver window at $dpi DPI covers the screen: $size" ||
    fail "the saver window at $dpi DPI is ${size:-not found}, the screen ${screen_width}x$screen_height"
  xdotool mousemove $((screen_width / 2)) $((screen_height / 2)) click 1
  # The first Wine program on a new display may miss a click that comes early:
  # a second one if the saver drew on after the first. That the saver ends at
  # all, run_saver asserts.
  wait_for_frames 2 && xdotool click 1
}

[ -d "$build_dir/data" ] && win reg add "$key" /v dataPath /d "$(winpath "$build_dir/data/")" /f >/dev/null
for dpi in 96 192; do
  echo "# The saver at $dpi DPI"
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
done

for fonts in "${font_sets[@]}"; do
  with_fonts "$fonts"
  shots=()
  for dpi in 96 120 144 168 192 240; do
    echo "# The dialog at $dpi DPI, $fonts fonts"
    at_dpi "$dpi"
    shot=$work/dialog-$fonts-$dpi
    run_dialog Escape
    shots+=("$dpi" "$shot.bmp" "$shot.log")
  done
  python3 "$source_dir/tests/win32/dpi_check.py" dialogs "${shots[@]}" &&
    pass "the dialog grows with the density, its picture with it ($fonts fonts)" ||
    fail "the dialog does not scale as the density does ($fonts fonts)"
  cp "$work/dialog-$fonts-96.bmp" "$work/dialog-$fonts-192.bmp" "$build_dir/" 2>/dev/null
done

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
