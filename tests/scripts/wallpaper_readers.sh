#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Each desktop's wallpaper setting, read from its own place in a home folder of
# the test's: one small fixture per desktop, chosen by XDG_CURRENT_DESKTOP or,
# when that names none, by which settings are there. The GSettings desktops read
# a key file through schemas of the test's. Also: file URLs with escapes, a
# wallpaper package, a comment, an include loop, a desktop named but without
# settings. Then, end to end: GNOME's wallpaper names a missing file and the
# image folder holds PNG files only; the rendered ground is the folder's picture,
# and one line names the wallpaper and why it is not shown.
set -euo pipefail
tool=$SKID_BIN_DIR/skidplane-wallpaper-path
[ -x "$tool" ] || { echo "skipped: no skidplane-wallpaper-path in this build"; exit 77; }
command -v glib-compile-schemas >/dev/null || { echo "skipped: glib-compile-schemas is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

schemas=$work/schemas
mkdir -p "$schemas"
cat >"$schemas/test.gschema.xml" <<'XML'
<schemalist>
  <schema id="org.gnome.desktop.background" path="/org/gnome/desktop/background/">
    <key name="picture-uri" type="s"><default>''</default></key>
    <key name="picture-uri-dark" type="s"><default>''</default></key>
    <key name="picture-options" type="s"><default>'zoom'</default></key>
  </schema>
  <schema id="org.gnome.desktop.interface" path="/org/gnome/desktop/interface/">
    <key name="color-scheme" type="s"><default>'default'</default></key>
  </schema>
  <schema id="org.cinnamon.desktop.background" path="/org/cinnamon/desktop/background/">
    <key name="picture-uri" type="s"><default>'file:///usr/share/cinnamon-background-properties/default.jpg'</default></key>
    <key name="picture-options" type="s"><default>'zoom'</default></key>
  </schema>
  <schema id="org.mate.background" path="/org/mate/desktop/background/">
    <key name="picture-filename" type="s"><default>'/usr/share/backgrounds/mate/desktop/Stripes.png'</default></key>
    <key name="draw-background" type="b"><default>true</default></key>
  </schema>
</schemalist>
XML
glib-compile-schemas "$schemas"

pictures=$work/my\ pictures
mkdir -p "$pictures/Package/contents/images"
for name in "sun & sea.png" "plain.png" "Package/contents/images/1280x1024.png" \
  "Package/contents/images/1920x1080.png" "Package/contents/images/3840x2160.png"; do
  echo picture >"$pictures/$name"
done

home=""
fresh_home() { # a home folder with nothing in it yet
  home=$(mktemp -d "$work/home.XXXX")
  mkdir -p "$home/.config/glib-2.0/settings"
}
keyfile() { printf '%s\n' "$@" >>"$home/.config/glib-2.0/settings/keyfile"; }
put() { # FILE TEXT: a file of the home folder
  mkdir -p "$(dirname "$home/$1")"
  printf '%s\n' "$2" >"$home/$1"
}
failed=0
# expect WHAT XDG_CURRENT_DESKTOP WALLPAPER|none [MESSAGE]: what the saver reads
# from the home folder as it stands.
expect() {
  local what=$1 desktop=$2 wanted=$3 message=${4:-} got status=0
  got=$(env -u XDG_CURRENT_DESKTOP ${desktop:+XDG_CURRENT_DESKTOP=$desktop} HOME="$home" \
    XDG_CONFIG_HOME="$home/.config" XDG_CONFIG_DIRS="$work/no-system" GSETTINGS_BACKEND=keyfile \
    GSETTINGS_SCHEMA_DIR="$schemas" timeout 20 "$tool" 2>"$work/stderr") || status=$?
  [ "$status" -eq 0 ] || got=none
  if [ "$got" != "$wanted" ]; then
    echo "FAILED $what: read \"$got\", not \"$wanted\""; failed=1
  elif [ -n "$message" ] && ! grep -qF "$message" "$work/stderr"; then
    echo "FAILED $what: no message with \"$message\":"; cat "$work/stderr"; failed=1
  elif [ -z "$message" ] && [ -s "$work/stderr" ]; then
    echo "FAILED $what: a message:"; cat "$work/stderr"; failed=1
  else
    echo "ok: $what"
  fi
}

fresh_home
put .config/plasma-org.kde.plasma.desktop-appletsrc "[Containments][1]
activityId=
formfactor=2
lastScreen=0
plugin=org.kde.panel

[Containments][4]
activityId=5a2e
formfactor=0
lastScreen=0
plugin=org.kde.plasma.folder
wallpaperplugin=org.kde.image

[Containments][4][Wallpaper][org.kde.image][General]
Image=file://${pictures// /%20}/Package/"
expect "KDE Plasma: a wallpaper package gives its picture for 1920 x 1080" KDE \
  "$pictures/Package/contents/images/1920x1080.png"

fresh_home
put .config/xfce4/xfconf/xfce-perchannel-xml/xfce4-desktop.xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<channel name=\"xfce4-desktop\" version=\"1.0\">
  <property name=\"backdrop\" type=\"empty\">
    <property name=\"screen0\" type=\"empty\">
      <property name=\"monitorVirtual-1\" type=\"empty\">
        <property name=\"workspace0\" type=\"empty\">
          <property name=\"last-image\" type=\"string\" value=\"$pictures/sun &amp; sea.png\"/>
        </property>
      </property>
    </property>
  </property>
</channel>"
expect "Xfce: the monitor's last image, its escapes undone" XFCE "$pictures/sun & sea.png"

fresh_home
keyfile "[org/cinnamon/desktop/background]" "picture-uri='file://${pictures// /%20}/sun%20%26%20sea.png'"
expect "Cinnamon: a file URL with escapes" X-Cinnamon "$pictures/sun & sea.png"

fresh_home
keyfile "[org/mate/desktop/background]" "picture-filename='$pictures/plain.png'"
expect "MATE: the picture's file name" MATE "$pictures/plain.png"

fresh_home
keyfile "[org/gnome/desktop/background]" "picture-uri='file://${pictures// /%20}/plain.png'" \
  "picture-uri-dark='file://${pictures// /%20}/sun%20&%20sea.png'"
expect "GNOME: picture-uri" ubuntu:GNOME "$pictures/plain.png"
keyfile "[org/gnome/desktop/interface]" "color-scheme='prefer-dark'"
expect "GNOME: picture-uri-dark in the dark style" GNOME "$pictures/sun & sea.png"

# Cinnamon's and MATE's schemas come first in the order and have defaults of
# their own: they are nobody's choice unless the session names the desktop.
fresh_home
keyfile "[org/gnome/desktop/background]" "picture-uri='file://${pictures// /%20}/plain.png'"
expect "no desktop named: the user's GNOME setting, not another schema's default" "" "$pictures/plain.png"
expect "Cinnamon named: its default counts" X-Cinnamon /usr/share/cinnamon-background-properties/default.jpg
keyfile "[org/mate/desktop/background]" "draw-background=true"
expect "no desktop named: a MATE key the user set makes MATE's the setting" "" \
  /usr/share/backgrounds/mate/desktop/Stripes.png

fresh_home
put .config/pcmanfm-qt/lxqt/settings.conf "[Desktop]
Wallpaper=\"$pictures/sun & sea.png\"
WallpaperMode=stretch"
expect "LXQt: the desktop's wallpaper" LXQt "$pictures/sun & sea.png"

fresh_home
put .config/sway/config "# output * bg /commented.png fill
include outputs.d/*"
put .config/sway/outputs.d/a "output * bg '$pictures/plain.png' fill
include ../config"
keyfile "[org/gnome/desktop/background]" "picture-uri='file://${pictures// /%20}/sun%20&%20sea.png'"
expect "sway, found by its configuration: a comment and an include loop" "" "$pictures/plain.png"
expect "sway, when the session names a desktop nothing here knows" niri "$pictures/plain.png"

fresh_home
put .config/hypr/hyprpaper.conf "preload = ~/w.png
wallpaper = , ~/w.png"
echo picture >"$home/w.png"
expect "Hyprland: hyprpaper's wallpaper for every monitor" Hyprland "$home/w.png"

fresh_home
keyfile "[org/gnome/desktop/background]" "picture-uri='file://${pictures// /%20}/plain.png'"
expect "KDE Plasma named, without its settings: no wallpaper" KDE none
# Without a named desktop: another desktop installed here has only its defaults.
fresh_home
keyfile "[org/gnome/desktop/background]" "picture-uri='file://${pictures// /%20}/plain.png'"
expect "no desktop named: GNOME's stored wallpaper before MATE's mere defaults" "" "$pictures/plain.png"


# The renderer with GNOME's missing wallpaper and a folder of PNG files only.
data=$SKID_BUILD_DIR/data
if [ ! -f "$data/saloon.car" ] || ! command -v python3 >/dev/null; then
  echo "no generated data folder or no python3: the rendered ground is not looked at"
  exit "$failed"
fi
fresh_home
keyfile "[org/gnome/desktop/background]" "picture-uri='file:///usr/share/backgrounds/gone.jpg'"
mkdir -p "$work/folder"
python3 - "$work/folder" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
for name in ("one.png", "two.PNG"):
    rows = b"".join(b"\0" + bytes((20, 40, 220)) * 32 for _ in range(32))
    open(sys.argv[1] + "/" + name, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 32, 32, 8, 2, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
PY
: >"$work/empty.settings"
status=0
env XDG_CURRENT_DESKTOP=GNOME HOME="$home" XDG_CONFIG_HOME="$home/.config" GSETTINGS_BACKEND=keyfile \
  GSETTINGS_SCHEMA_DIR="$schemas" timeout 300 "$SKID_BIN_DIR/skidplane-render" --frames 1 --every 1 --size 160x120 \
  --seed 2 --data "$data" --settings "$work/empty.settings" --background wallpaper --image-folder "$work/folder" \
  --sky off --out "$work/frames" --quiet >"$work/render.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "FAILED: the renderer exited $status"; cat "$work/render.log"; exit 1; }
grep -qF "/usr/share/backgrounds/gone.jpg (set in GNOME's picture-uri) cannot be shown: No such file" "$work/render.log" ||
  { echo "FAILED: the renderer did not say which wallpaper is missing"; cat "$work/render.log"; failed=1; }
# The share of the frame's pixels of about the folder's blue.
share=$(python3 - "$work/frames"/*.png <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
at, idat = 8, b""
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    body = data[at + 8:at + 8 + length]
    if kind == b"IHDR": width, height, depth, colour = struct.unpack(">IIBB", body[:10])
    if kind == b"IDAT": idat += body
    at += 12 + length
channels = {2: 3, 6: 4}[colour]
raw, stride, rows, prior = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - channels] if i >= channels else 0
        b, c = prior[i], prior[i - channels] if i >= channels else 0
        p = a + b - c
        near = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c
        line[i] = (line[i] + (0, a, b, (a + b) // 2, near)[kind]) & 255
    rows.append(line)
    prior = line
like = 0
for line in rows:
    for x in range(width):
        r, g, b = line[x * channels:x * channels + 3]
        peak = max(r, g, b)
        like += peak >= 24 and all(abs(v / peak - w / 220) < 0.2 for v, w in zip((r, g, b), (20, 40, 220)))
print(100 * like // (width * height))
PY
)
if [ "$share" -ge 30 ]; then
  echo "ok: GNOME's missing wallpaper and a folder of PNG files: the ground is the folder's picture ($share% of the frame)"
else
  echo "FAILED: the ground is not the folder's PNG picture ($share% of the frame like it)"; failed=1
fi
exit "$failed"
