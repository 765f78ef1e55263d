#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# A script that writes one desktop's wallpaper setting reads back that desktop's,
# whatever other desktops the machine has: here Cinnamon's and MATE's schemas,
# each with a picture of its own as the default, sit in GSETTINGS_SCHEMA_DIR
# while the KWin script runs. Were the script to let the saver ask any desktop
# but the one it set up, its fall-back to the wallpaper would show one of these
# pictures, not the one it wrote (or say that it is missing). Whether a
# schema's default alone counts as a setting is the reader's business; the
# script passes either way.
set -euo pipefail
command -v glib-compile-schemas >/dev/null || { echo "skipped: glib-compile-schemas is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The KWin script runs as another user: the folder is theirs to read.
chmod 755 "$work"
cp "$SKID_SOURCE_DIR/docs/saver.png" "$work/cinnamon.png"
cp "$SKID_SOURCE_DIR/docs/cars.png" "$work/mate.png"
mkdir -p "$work/schemas"
cat >"$work/schemas/foreign.gschema.xml" <<XML
<schemalist>
  <schema id="org.cinnamon.desktop.background" path="/org/cinnamon/desktop/background/">
    <key name="picture-uri" type="s"><default>'file://$work/cinnamon.png'</default></key>
    <key name="picture-options" type="s"><default>'zoom'</default></key>
  </schema>
  <schema id="org.mate.background" path="/org/mate/desktop/background/">
    <key name="picture-filename" type="s"><default>'$work/mate.png'</default></key>
    <key name="draw-background" type="b"><default>true</default></key>
  </schema>
</schemalist>
XML
glib-compile-schemas "$work/schemas"
chmod -R a+rX "$work"
code=0
GSETTINGS_SCHEMA_DIR=$work/schemas bash "$SKID_SOURCE_DIR/tests/scripts/kwin_saver.sh" || code=$?
[ "$code" -ne 77 ] || { echo "skipped: the KWin script skipped"; exit 77; }
[ "$code" -eq 0 ] || { echo "the KWin script failed with foreign schemas present"; exit 1; }
echo "with Cinnamon's and MATE's schemas present, the KWin script passed"
