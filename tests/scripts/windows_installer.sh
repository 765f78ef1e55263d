#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The setup program under Wine: builds skidplane-setup.exe, checks its licence
# page, installs silently, reads the installed saver's version, starts it as
# Windows starts the current one, opens its settings, upgrades, and uninstalls
# with and without the user's settings.
needs_makensis=yes
source "$(dirname "$0")/../support/wine.bash"

[ -d "$build_dir/data" ] || skip "no data folder in $build_dir/data: build natively first"
cmake --build "$windows_build" --target windows-installer >"$work/makensis.log" 2>&1 ||
  { cat "$work/makensis.log"; echo "FAIL: skidplane-setup.exe is not made"; exit 1; }
setup=$windows_build/skidplane-setup.exe
x86_64-w64-mingw32-objdump -f "$setup" | grep -q 'file format pei-x86-64' && pass "the setup program is 64-bit" ||
  fail "the setup program is not a 64-bit program"
version=$(sed -n 's/^project(skidplane VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")

drive_c=$WINEPREFIX/drive_c
default_folder="$drive_c/Program Files/Mirthwerk/Skidplane"
installed_saver=$drive_c/windows/system32/skidplane.scr
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Skidplane'
desktop_key='HKCU\Control Panel\Desktop'
data_files=$(cd "$build_dir/data" && ls)

# An uninstaller runs on from a copy of itself: wait for every program of the prefix.
install() { WIN_TIMEOUT=120 win "$setup" "$@" && timeout 120 "$wineserver" -w; }
# The setup takes /D= last and unquoted, spaces and all, as a user types it:
# through cmd, which hands the line on as it is.
install_into() { # folder, options
  local folder=$1
  shift
  WIN_TIMEOUT=120 win cmd /c "$(winpath "$setup") $* /D=$folder" && timeout 120 "$wineserver" -w
}
uninstall() { # folder, options
  local folder=$1
  shift
  WIN_TIMEOUT=120 win "$folder/uninstall.exe" "$@" && timeout 120 "$wineserver" -w
}
reg_value() { # key, name: the data alone
  reg_query "$1" | awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ */, ""); print; exit }'
}
expect_equal() { # what, got, want
  [ "$2" = "$3" ] && pass "$1" || fail "$1 (got '$2', want '$3')"
}
expect_installed() { # folder
  local missing=() file
  for file in $data_files uninstall.exe; do [ -f "$1/$file" ] || missing+=("$file"); done
  [ -f "$installed_saver" ] || missing+=(system32/skidplane.scr)
  expect_equal "every file is installed" "${missing[*]}" ""
}
expect_removed() { # folder
  local left
  left=$( (ls -A "$1" 2>/dev/null; [ -e "$installed_saver" ] && echo skidplane.scr) | tr '\n' ' ')
  expect_equal "every installed file is gone" "$left" ""
  [ -e "$1" ] && fail "the folder $1 is left" || pass "the installed folder is gone"
  expect_equal "the uninstall entry is gone" "$(reg_query "$uninstall_key")" ""
}

# The user's screen saver before: the uninstaller must give it back.
win reg add "$desktop_key" /v SCRNSAVE.EXE /d 'C:\windows\system32\other.scr' /f >/dev/null
win reg add "$desktop_key" /v ScreenSaveActive /d 0 /f >/dev/null

echo "# Silent install"
install /S && pass "the silent install ends with code 0" || fail "the silent install failed"
expect_installed "$default_folder"
expect_equal "the uninstall entry names the product" "$(reg_value "$uninstall_key" DisplayName)" "3D Skidplane"
expect_equal "its publisher" "$(reg_value "$uninstall_key" Publisher)" "Mirthwerk"
expect_equal "its version" "$(reg_value "$uninstall_key" DisplayVersion)" "$version"
expect_equal "its icon" "$(reg_value "$uninstall_key" DisplayIcon)" 'C:\windows\system32\skidplane.scr,-100'
expect_equal "its uninstall command" "$(reg_value "$uninstall_key" UninstallString)" \
  '"C:\Program Files\Mirthwerk\Skidplane\uninstall.exe"'
size=$(reg_value "$uninstall_key" EstimatedSize)
installed_kb=$((($(du -sb "$default_folder" | cut -f1) + $(stat -c %s "$installed_saver")) / 1024))
[ $((size)) -gt 1000 ] && [ $((size * 10)) -ge $((installed_kb * 9)) ] && [ $((size * 10)) -le $((installed_kb * 11)) ] &&
  pass "its size ($((size)) KB) is what it installs ($installed_kb KB)" || fail "its size is '$size', $installed_kb KB installed"
current=$(reg_value "$desktop_key" SCRNSAVE.EXE)
expect_equal "the saver is the current one" "$current" 'C:\windows\system32\skidplane.scr'
expect_equal "the screen saver is on" "$(reg_value "$desktop_key" ScreenSaveActive)" 1
machine_key='HKLM\Software\Mirthwerk\Skidplane'
expect_equal "the user gets no \"dataPath\"" "$(reg_value "$settings_key" dataPath)" ""
expect_equal "the machine's \"dataPath\" names the folder" "$(reg_value "$machine_key" dataPath)" \
  'C:\Program Files\Mirthwerk\Skidplane\'
size=$(stat -c %s "$installed_saver")
[ "$size" -lt 3000000 ] && pass "the installed saver is lean: $size bytes" || fail "the installed saver has $size bytes"

echo "# The readme and licence pages and the saver's version"
# The page shows the file makensis packed: LICENSE, with Windows line ends.
licence_page=$windows_build/installer/licence.txt
cmp -s <(tr -d '\r' <"$licence_page") "$source_dir/LICENSE" && pass "the licence page holds LICENSE" ||
  fail "the licence page's text is not LICENSE"
[ "$(grep -c $'\r$' "$licence_page")" -eq "$(wc -l <"$source_dir/LICENSE")" ] &&
  pass "with Windows line ends" || fail "the licence page's lines do not end as Windows wants"
readme_page=$windows_build/installer/readme.txt
cmp -s <(tr -d '\r' <"$readme_page") "$source_dir/installer/readme.txt" && pass "the readme page holds installer/readme.txt" ||
  fail "the readme page is not installer/readme.txt"
grep -qiE 'linux|xscreensaver|wayland|\.config' "$readme_page" && fail "the readme page speaks of other systems" ||
  pass "the readme page speaks of Windows only"
win "$checks" version-info 'C:\windows\system32\skidplane.scr' | tr -d '\r' >"$work/version-info.txt"
version_field() { sed -n "s/^$1: //p" "$work/version-info.txt"; }
expect_equal "the saver's file version" "$(version_field fixed)" "$version.0"
expect_equal "its version text" "$(version_field FileVersion)" "$version"
expect_equal "its product version, as the uninstall entry's" "$(version_field ProductVersion)" \
  "$(reg_value "$uninstall_key" DisplayVersion)"
expect_equal "its product" "$(version_field ProductName)" "3D Skidplane"
expect_equal "its company" "$(version_field CompanyName)" "Mirthwerk"
expect_equal "its copyright" "$(version_field LegalCopyright)" "Copyright (c) 2026 Mirthwerk"

echo "# The installed saver's settings"
saver=$current
list_cars() { win "$checks" dialog-cars | tr -d '\r' | sed -n 's/^car: //p' | sort >"$work/listed.txt"; }
on_dialog=list_cars
run_dialog Return
for pack in "$default_folder"/*.car; do
  "${SKID_BIN_DIR:-$build_dir/bin}/skidpack" list "$pack" | sed -n 's/^name: //p'
done | sort >"$work/packs.txt"
[ -s "$work/listed.txt" ] && cmp -s "$work/listed.txt" "$work/packs.txt" &&
  pass "the dialog lists the installed car types: $(paste -sd, "$work/listed.txt")" ||
  { diff "$work/packs.txt" "$work/listed.txt"; fail "the dialog does not list the installed car types"; }
expect_equal "OK writes the settings" "$(reg_value "$settings_key" NumCars)" 0x5

echo "# The installed saver, started as Windows starts the current one"
python3 "$source_dir/tests/win32/frame_check.py" --make-ground "$work/ground.bmp"
win reg add "$desktop_key" /v Wallpaper /d "$(winpath "$work/ground.bmp")" /f >/dev/null
win reg add "$settings_key" /v BGType /t REG_DWORD /d 1 /f >/dev/null
win reg add "$settings_key" /v WantSky /t REG_DWORD /d 0 /f >/dev/null
win reg add "$settings_key" /v NumCars /t REG_DWORD /d 60 /f >/dev/null
win reg add "$settings_key" /v CarSize /t REG_DWORD /d 90 /f >/dev/null
xdotool mousemove 400 300
FRAME_AFTER=6 run_saver "a key" press_key
[ -f "$work/frame.bmp" ] && python3 "$source_dir/tests/win32/frame_check.py" --cars "$work/frame.bmp" &&
  pass "the installed saver draws its cars on the ground" || fail "the installed saver's frame shows no cars on the ground"

echo "# Upgrade"
reg_query >"$work/settings-before.txt"
: >"$default_folder/racer.car"
install /S && pass "a second install ends with code 0" || fail "the second install failed"
expect_installed "$default_folder"
cmp -s "$default_folder/racer.car" "$build_dir/data/racer.car" && pass "the upgrade replaces the files" ||
  fail "the upgrade left a damaged file as it was"
reg_query >"$work/settings-after.txt"
cmp -s "$work/settings-before.txt" "$work/settings-after.txt" && pass "the upgrade keeps the settings" ||
  { diff "$work/settings-before.txt" "$work/settings-after.txt"; fail "the upgrade changed the settings"; }
expect_equal "the uninstall entry is there once more" "$(reg_value "$uninstall_key" DisplayName)" "3D Skidplane"

echo "# Silent uninstall"
uninstall "$default_folder" /S && pass "the silent uninstall ends with code 0" || fail "the silent uninstall failed"
expect_removed "$default_folder"
[ -e "$drive_c/Program Files/Mirthwerk" ] && fail "the folder Mirthwerk is left" || pass "the folder Mirthwerk is gone"
expect_equal "the earlier screen saver is back" "$(reg_value "$desktop_key" SCRNSAVE.EXE)" 'C:\windows\system32\other.scr'
expect_equal "and as it was, off" "$(reg_value "$desktop_key" ScreenSaveActive)" 0
reg_query >"$work/settings-left.txt"
cmp -s "$work/settings-before.txt" "$work/settings-left.txt" && pass "the settings stay" ||
  { diff "$work/settings-before.txt" "$work/settings-left.txt"; fail "the uninstall changed the settings"; }

echo "# Another folder, for every account, the current saver kept"
other_folder="$drive_c/Games/Skid Plane"
install_into 'C:\Games\Skid Plane' /S /KEEPSAVER && pass "an install elsewhere ends with code 0" ||
  fail "the install elsewhere failed"
expect_installed "$other_folder"
expect_equal "the machine's \"dataPath\" names the folder" "$(reg_value "$machine_key" dataPath)" 'C:\Games\Skid Plane\'
expect_equal "/KEEPSAVER keeps the current saver" "$(reg_value "$desktop_key" SCRNSAVE.EXE)" 'C:\windows\system32\other.scr'
# Another account of the PC has no "dataPath" of its own.
win reg delete "$settings_key" /v dataPath /f >/dev/null 2>&1
saver=$installed_saver
FRAME_AFTER=6 run_saver "a key, without the user's dataPath" press_key
[ -f "$work/frame.bmp" ] && python3 "$source_dir/tests/win32/frame_check.py" --cars "$work/frame.bmp" &&
  pass "the saver finds the data through the machine's dataPath" || fail "the saver found no data in the folder chosen"

echo "# Moving to a third folder, then back"
install_into 'C:\Elsewhere\Mirthwerk\Skidplane' /S /KEEPSAVER && pass "an install in a third folder ends with code 0" ||
  fail "the install in a third folder failed"
third_folder=$drive_c/Elsewhere/Mirthwerk/Skidplane
expect_installed "$third_folder"
[ -e "$drive_c/Games" ] && fail "the earlier folders are left: $(find "$drive_c/Games" | head -5)" ||
  pass "the earlier install's folders are gone"
expect_equal "the machine's \"dataPath\" follows" "$(reg_value "$machine_key" dataPath)" 'C:\Elsewhere\Mirthwerk\Skidplane\'
: >"$third_folder/mine.car"
install_into 'C:\Program Files\Mirthwerk\Skidplane' /S /KEEPSAVER && pass "an install back in the default folder ends with code 0" ||
  fail "the install back in the default folder failed"
expect_installed "$default_folder"
expect_equal "the earlier folder keeps only the user's file" "$(ls -A "$third_folder" | tr '\n' ' ')" "mine.car "

echo "# The settings removed"
uninstall "$default_folder" /S /REMOVESETTINGS && pass "the uninstall with /REMOVESETTINGS ends with code 0" ||
  fail "the uninstall with /REMOVESETTINGS failed"
expect_removed "$default_folder"
[ -e "$drive_c/Program Files/Mirthwerk" ] && fail "the folder Mirthwerk is left" || pass "the folder Mirthwerk is gone"
win reg query 'HKCU\Software\Mirthwerk' >/dev/null 2>&1 && fail "the settings are left" || pass "the settings are gone"
win reg query 'HKLM\Software\Mirthwerk' >/dev/null 2>&1 && fail "the machine's key is left" ||
  pass "the machine's key is gone"
expect_equal "the saver choice is left alone" "$(reg_value "$desktop_key" SCRNSAVE.EXE)" 'C:\windows\system32\other.scr'

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
