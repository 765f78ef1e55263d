#!/usr/bin/env bash
# The Debian package, made by CPack from the same install rules as cmake
# --install: its name, its file list, its control fields, no lintian errors, and
# the unpacked skidplane-render drawing frames from the unpacked data folder.
set -euo pipefail
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/test.sh installs it)"; exit 77; }
done
[ -x "$SKID_BIN_DIR/skidplane" ] && [ -x "$SKID_BIN_DIR/skidplane-settings" ] ||
  { echo "skipped: this build has no desktop programs to package"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$SKID_BUILD_DIR/CMakeCache.txt")
timeout 300 cpack --config "$SKID_BUILD_DIR/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/package/skidplane_${version}_amd64.deb
[ -f "$deb" ] || { ls "$work/package"; fail "no skidplane_${version}_amd64.deb"; }

dpkg-deb -c "$deb" >"$work/contents"
awk '{ print $6 }' "$work/contents" | sed 's|^\./|/|' >"$work/files"
for file in /usr/bin/skidplane /usr/bin/skidplane-settings /usr/bin/skidplane-render /usr/bin/skidpack /usr/bin/skidpack-gl \
  /usr/libexec/xscreensaver/skidplane /usr/share/xscreensaver/config/skidplane.xml \
  /usr/share/applications/skidplane-settings.desktop /usr/share/skidplane/b1.mrw /usr/share/skidplane/taxi.car \
  /usr/share/man/man6/skidplane.6.gz /usr/share/man/man1/skidplane-settings.1.gz \
  /usr/share/man/man1/skidplane-render.1.gz /usr/share/man/man1/skidpack.1.gz /usr/share/man/man1/skidpack-gl.1.gz \
  /usr/share/doc/skidplane/copyright /usr/share/doc/skidplane/changelog.gz /etc/pam.d/skidplane; do
  grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done
# The lock's PAM service is the one file outside /usr, and the user's to change.
outside=$(grep -vE '^/usr/|^/etc/(pam\.d/(skidplane)?)?$' "$work/files" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
dpkg-deb -e "$deb" "$work/control"
grep -qxF /etc/pam.d/skidplane "$work/control/conffiles" || fail "/etc/pam.d/skidplane is not a conffile"
grep -q ' ./usr/libexec/xscreensaver/skidplane -> ../../bin/skidplane$' "$work/contents" ||
  fail "the hack is not a relative link to the program"

# The dependencies come from the binaries; XScreenSaver is only suggested.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libgl libglu libosmesa6 libgtk-3-0 libx11-6; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
! grep -q xscreensaver <<<"$depends" || fail "Depends names xscreensaver: $depends"
[ "$(dpkg-deb -f "$deb" Suggests)" = xscreensaver ] || fail "xscreensaver is not suggested"

timeout 300 lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"

# Unpacked anywhere, the programs find their data folder beside them.
dpkg-deb -x "$deb" "$work/root"
export XDG_CONFIG_HOME=$work/config
timeout 300 "$work/root/usr/bin/skidplane-render" --seed 5 --frames 4 --every 1 --size 320x200 \
  --cars 4 --out "$work/frames" >"$work/render.log" 2>&1 || { cat "$work/render.log"; fail "the unpacked renderer"; }
[ "$(ls "$work/frames" | wc -l)" -eq 4 ] || fail "not 4 frames: $(ls "$work/frames")"
timeout 120 "$work/root/usr/bin/skidpack" check "$work/root/usr/share/skidplane/"*.car \
  "$work/root/usr/share/skidplane/b1.mrw" >/dev/null || fail "the unpacked packs do not load"
echo "$(basename "$deb"): $(wc -l <"$work/files") entries, $(grep -c '^[WI]: ' "$work/lintian.log" || true) lintian notes, no errors; 4 frames from the unpacked tree"
