#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Each window system builds alone: the README's Wayland-only lines, run as they
# stand with every other option at its default, configure and build everything
# (tests and benchmarks too, the X11 start benchmark left out); the saver links
# no X11 or GLX library and says so when asked for X11; and the Wayland saver's
# and the dialog's end-to-end scripts pass on these programs.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The Wayland scripts run as an unprivileged user, who must reach the programs.
chmod 755 "$work"

# The README's two lines, read from it so that they cannot drift apart.
mapfile -t lines < <(grep -x '    cmake .*' "$SKID_SOURCE_DIR/README.md" | grep -A1 -x '    cmake -S \. -B build -DSKID_WITH_X11=OFF')
[ "${#lines[@]}" -eq 2 ] && [ "${lines[1]}" = "    cmake --build build" ] ||
  { echo "the README lacks its Wayland-only lines: ${lines[*]:-none}"; exit 1; }
# A checkout of its own for "." and "build": links to the source's files, without
# the builds beside them.
checkout=$work/checkout
mkdir "$checkout"
for entry in "$SKID_SOURCE_DIR"/* "$SKID_SOURCE_DIR"/.[!.]*; do
  case ${entry##*/} in build | build-* | .git) ;; *) ln -s "$entry" "$checkout/" ;; esac
done
build=$checkout/build
(cd "$checkout" && eval "${lines[0]}") >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
grep -q 'skidplane without Wayland' "$work/configure.log" &&
  { echo "skipped: this machine lacks the Wayland saver's libraries"; exit 77; }
grep -q 'skidplane without X11' "$work/configure.log" || { echo "the configure did not leave X11 out"; exit 1; }
(cd "$checkout" && export CMAKE_BUILD_PARALLEL_LEVEL=2 && eval "${lines[1]}") >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log"; exit 1; }
bin=$build/bin
for built in skidplane skidplane-settings skidplane_desktop_tests skidplane-wlpointer skidplane_tests skidplane_bench; do
  [ -x "$bin/$built" ] || { echo "$built was not built"; exit 1; }
done
[ ! -e "$bin/skidplane_start_bench" ] || { echo "the X11 start benchmark was built without X11"; exit 1; }
for absent in skidplane-xshot skidplane-stall-frames; do
  [ ! -e "$bin/$absent" ] && [ ! -e "$bin/lib$absent.so" ] || { echo "$absent was built without X11"; exit 1; }
done

linked=$(readelf -d "$bin/skidplane" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "skidplane links: $(echo $linked)"
if grep -E '^lib(X11|Xext|Xrandr|Xinerama|GLX|GL)\.so' <<<"$linked"; then
  echo "the Wayland-only saver links an X11 or GLX library"
  exit 1
fi
grep -q '^libwayland-client\.so' <<<"$linked" || { echo "the saver does not link Wayland"; exit 1; }

status=0
DISPLAY=:0 WAYLAND_DISPLAY= "$bin/skidplane" --x11 >"$work/x11.log" 2>&1 || status=$?
[ "$status" -eq 1 ] && grep -q 'this build has no X11 support' "$work/x11.log" ||
  { echo "asked for X11, the saver exited $status:"; cat "$work/x11.log"; exit 1; }

"$bin/skidplane_desktop_tests" --gtest_brief=1 --gtest_filter='-PasswordCheck.*' >"$work/unit.log" 2>&1 ||
  { cat "$work/unit.log"; exit 1; }
tail -1 "$work/unit.log"

# The dialog's script looks at an X display with the main build's X11 tools; the
# programs under test are this build's.
tools=$work/tools
mkdir "$tools"
ln -s "$SKID_BIN_DIR"/* "$tools"/
for program in skidplane skidplane-settings skidplane-wlpointer; do ln -sf "$bin/$program" "$tools/$program"; done
for script in wayland_saver settings_dialog; do
  status=0
  SKID_BIN_DIR=$tools bash "$SKID_SOURCE_DIR/tests/scripts/$script.sh" >"$work/$script.log" 2>&1 || status=$?
  case $status in
    0) echo "$script: passed on the Wayland-only build" ;;
    77) echo "$script: $(tail -1 "$work/$script.log")" ;;
    *) cat "$work/$script.log"; echo "$script failed on the Wayland-only build"; exit 1 ;;
  esac
done
