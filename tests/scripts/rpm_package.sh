#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The RPM, made by CPack from the same install rules as the Debian package: its
# name, the .deb's files but for the papers each format keeps in its own place,
# the libraries rpmbuild found the binaries need, no rpmlint errors, and the
# unpacked programs drawing frames from the unpacked data folder.
package_tools=(rpmbuild rpm2cpio cpio rpmlint dpkg-deb dpkg-shlibdeps desktop-file-validate)
source "$(dirname "$0")/../support/package.bash"

build_package RPM
build_package DEB
rpm=$work/package/skidplane-$version.x86_64.rpm
deb=$work/package/skidplane_${version}_amd64.deb
[ -f "$rpm" ] || { ls "$work/package"; fail "no skidplane-$version.x86_64.rpm"; }
[ "$(rpm -qp --qf '%{NAME} %{VERSION} %{LICENSE}' "$rpm")" = "skidplane $version MIT" ] ||
  fail "name, version or licence: $(rpm -qp --qf '%{NAME} %{VERSION} %{LICENSE}' "$rpm")"

# The same files as the .deb (folders aside), but for the papers: Debian's
# copyright file and changelog under doc/, the RPM's licence under licenses/.
rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" >"$work/rpm-contents"
grep -v '^d' "$work/rpm-contents" | awk '{ print $2 }' | sort >"$work/rpm-all"
grep -v '^/usr/share/licenses/skidplane/' "$work/rpm-all" >"$work/rpm-files" || true
dpkg-deb -c "$deb" | grep -v '^d' | awk '{ print $6 }' | sed 's|^\./|/|' | sort >"$work/deb-all"
grep -v '^/usr/share/doc/skidplane/' "$work/deb-all" >"$work/deb-files" || true
diff "$work/deb-files" "$work/rpm-files" || fail "the RPM and the .deb hold different files"
grep -qxF /usr/share/licenses/skidplane/LICENSE "$work/rpm-all" || fail "the RPM lacks its licence"
! grep -q '^/usr/share/doc/skidplane/' "$work/rpm-all" || fail "the RPM holds Debian's papers"
! grep -q '^/usr/share/licenses/' "$work/deb-all" || fail "the .deb holds the RPM's licence"
cmp -s <(rpm2cpio "$rpm" | cpio -i --quiet --to-stdout ./usr/share/licenses/skidplane/LICENSE) \
  "$SKID_SOURCE_DIR/LICENSE" || fail "the RPM's licence is not LICENSE"
[ "$(rpm -qp --qf '[%{FILENAMES} %{FILELINKTOS}\n]' "$rpm" | grep '^/usr/libexec/xscreensaver/skidplane ')" = \
  "/usr/libexec/xscreensaver/skidplane ../../bin/skidplane" ] ||
  fail "the hack is not a relative link from /usr/libexec/xscreensaver to the program"

for entry in applications/skidplane.desktop applications/screensavers/skidplane.desktop; do
  rpm2cpio "$rpm" | cpio -i --quiet --to-stdout ./usr/share/$entry >"$work/entry.desktop"
  grep -q '^Exec=.*skidplane' "$work/entry.desktop" && desktop-file-validate "$work/entry.desktop" ||
    fail "the RPM's $entry is not a valid desktop file that runs skidplane"
done

# rpmbuild found what the binaries need, and GdkPixbuf's WebP loader is named;
# XScreenSaver is only suggested.
requires=$(rpm -qpR "$rpm")
for library in 'libc.so.6(' 'libGLX.so.0(' 'libGLU.so.1(' 'libOSMesa.so' 'libgtk-3.so.0(' 'libX11.so.6(' 'libpng16.so.16(' \
  webp-pixbuf-loader; do
  grep -qF "$library" <<<"$requires" || fail "Requires lacks $library: $requires"
done
! grep -q xscreensaver <<<"$requires" || fail "Requires names xscreensaver: $requires"
[ "$(rpm -qp --suggests "$rpm")" = xscreensaver ] || fail "xscreensaver is not suggested"

# A repository signs the packages it publishes, with its own key: an unsigned
# build is what a build should be.
printf 'Filters = ["no-signature"]\n' >"$work/rpmlint.toml"
timeout 300 rpmlint -c "$work/rpmlint.toml" "$rpm" >"$work/rpmlint.log" 2>&1 || true
cat "$work/rpmlint.log"
! grep -q ': E: ' "$work/rpmlint.log" || fail "rpmlint reports errors"
grep -q 'packages and 0 specfiles checked' "$work/rpmlint.log" || fail "rpmlint did not check the package"

mkdir "$work/root"
(cd "$work/root" && rpm2cpio "$rpm" | cpio -idm --quiet) || fail "rpm2cpio cannot unpack the package"
check_unpacked_tree "$work/root"
echo "$(basename "$rpm"): $(wc -l <"$work/rpm-all") files, as in the .deb but for the papers;" \
  "$(grep -c ': W: ' "$work/rpmlint.log" || true) rpmlint warnings, no errors; 4 frames from the unpacked tree"
