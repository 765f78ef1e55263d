#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The Debian package, made by CPack from the same install rules as cmake
# --install: its name, its file list, its control fields, its licence, no lintian
# errors or warnings, and the unpacked skidplane-render drawing frames from the
# unpacked data folder.
package_tools=(dpkg-deb dpkg-shlibdeps lintian desktop-file-validate)
source "$(dirname "$0")/../support/package.bash"

build_package DEB
deb=$work/package/skidplane_${version}_amd64.deb
[ -f "$deb" ] || { ls "$work/package"; fail "no skidplane_${version}_amd64.deb"; }

dpkg-deb -c "$deb" >"$work/contents"
awk '{ print $6 }' "$work/contents" | sed 's|^\./|/|' >"$work/files"
for file in /usr/bin/skidplane /usr/bin/skidplane-settings /usr/bin/skidplane-render /usr/bin/skidpack /usr/bin/skidpack-gl \
  /usr/libexec/xscreensaver/skidplane /usr/share/xscreensaver/config/skidplane.xml \
  /usr/share/applications/skidplane-settings.desktop /usr/share/applications/skidplane.desktop \
  /usr/share/applications/screensavers/skidplane.desktop /usr/share/skidplane/b1.mrw /usr/share/skidplane/taxi.car \
  /usr/share/man/man6/skidplane.6.gz /usr/share/man/man1/skidplane-settings.1.gz \
  /usr/share/man/man1/skidplane-render.1.gz /usr/share/man/man1/skidpack.1.gz /usr/share/man/man1/skidpack-gl.1.gz \
  /usr/share/doc/skidplane/copyright /usr/share/doc/skidplane/changelog.gz /etc/pam.d/skidplane \
  /usr/libexec/skidplane/skidplane-preview /usr/share/locale/de/LC_MESSAGES/skidplane.mo \
  /usr/share/locale/pt_BR/LC_MESSAGES/skidplane.mo /usr/share/locale/zh_CN/LC_MESSAGES/skidplane.mo; do
  grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done
# The lock's PAM service is the one file outside /usr, and the user's to change.
outside=$(grep -vE '^/usr/|^/etc/(pam\.d/(skidplane)?)?$' "$work/files" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
dpkg-deb -e "$deb" "$work/control"
grep -qxF /etc/pam.d/skidplane "$work/control/conffiles" || fail "/etc/pam.d/skidplane is not a conffile"
grep -q ' ./usr/libexec/xscreensaver/skidplane -> ../../bin/skidplane$' "$work/contents" ||
  fail "the hack is not a relative link to the program"

# KWin hands the screen to the program its desktop file names by full path.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/skidplane.desktop >"$work/skidplane.desktop"
grep -qx 'Exec=/usr/bin/skidplane' "$work/skidplane.desktop" &&
  grep -qx 'X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2' "$work/skidplane.desktop" &&
  grep -qx 'NoDisplay=true' "$work/skidplane.desktop" || fail "skidplane.desktop does not let KWin hand over the screen"
desktop-file-validate "$work/skidplane.desktop" || fail "skidplane.desktop is not a valid desktop file"
# MATE's and Xfce's savers run the display mode their desktop file names, in
# their own window.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/screensavers/skidplane.desktop >"$work/mode.desktop"
grep -qx 'Exec=skidplane --root' "$work/mode.desktop" && grep -qx 'Categories=Screensaver;' "$work/mode.desktop" &&
  grep -qx 'OnlyShowIn=MATE;XFCE;' "$work/mode.desktop" || fail "screensavers/skidplane.desktop is not a display mode"
desktop-file-validate "$work/mode.desktop" || fail "screensavers/skidplane.desktop is not a valid desktop file"

# The dependencies come from the binaries, and GdkPixbuf's WebP loader, which
# none links, is named; XScreenSaver is only suggested.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libgl libglu libosmesa6 libgtk-3-0 libx11-6 webp-pixbuf-loader; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
! grep -q xscreensaver <<<"$depends" || fail "Depends names xscreensaver: $depends"
[ "$(dpkg-deb -f "$deb" Suggests)" = xscreensaver ] || fail "xscreensaver is not suggested"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "Mirthwerk <skidplane@mirthwerk.example>" ] ||
  fail "the maintainer is '$(dpkg-deb -f "$deb" Maintainer)'"

# The copyright file grants the MIT licence (Debian's "Expat") for every file,
# in LICENSE's own words.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/skidplane/copyright >"$work/copyright"
grep -qx 'Files: \*' "$work/copyright" && grep -qx 'License: Expat' "$work/copyright" ||
  fail "the copyright file does not put every file under Expat"
sed -n '/^ Permission/,$p' "$work/copyright" | sed 's/^ //; s/^\.$//' >"$work/licence-text"
sed -n '/^Permission/,$p' "$SKID_SOURCE_DIR/LICENSE" | cmp -s - "$work/licence-text" ||
  fail "the copyright file's licence text is not LICENSE's"

timeout 300 lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
! grep -q '^[EW]: ' "$work/lintian.log" || fail "lintian reports errors or warnings"

dpkg-deb -x "$deb" "$work/root"
check_unpacked_tree "$work/root"
echo "$(basename "$deb"): $(wc -l <"$work/files") entries, $(grep -c '^[WI]: ' "$work/lintian.log" || true) lintian notes, no errors or warnings; 4 frames from the unpacked tree"
