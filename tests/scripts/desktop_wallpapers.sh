#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The wallpapers desktops really have, set with each desktop's own tools and
# checked on the rendered ground: GNOME's settings through gsettings on the dconf
# backend (Debian's desktop-base slide show, the stock default, a slide show of
# our own at a known time), Xfce's through xfconf-query and xfconfd in a D-Bus
# session of the test's own (xfce-shapes.svg, "Apply to all workspaces"), KDE
# Plasma's through kwriteconfig5 (Debian's SVG package, two activities, a
# package's dark pictures), and sway's configuration as sway -C itself reads it
# ($HOME in a bg line). Frame 0 of each must be byte for byte the frame of the
# picture the desktop shows, named outright; a wallpaper that cannot be shown
# must give the image folder's picture and one line naming it. Everything runs
# twice: with only GNOME's schemas, and with Cinnamon's and MATE's beside them,
# whose defaults must change nothing.
set -euo pipefail
render=$SKID_BIN_DIR/skidplane-render
tool=$SKID_BIN_DIR/skidplane-wallpaper-path
data=$SKID_BUILD_DIR/data
skip() { echo "skipped: $1"; exit 77; }
[ -x "$render" ] && [ -x "$tool" ] || skip "no skidplane-render or skidplane-wallpaper-path in this build"
[ -f "$data/saloon.car" ] || skip "no generated data folder"
for program in gsettings xfconf-query kwriteconfig5 dbus-run-session glib-compile-schemas python3 sway; do
  command -v "$program" >/dev/null || skip "$program is not installed (scripts/setup.sh --tests installs it)"
done
system_schemas=/usr/share/glib-2.0/schemas
[ -f "$system_schemas/org.gnome.desktop.background.gschema.xml" ] || skip "GNOME's schemas are not installed"
compgen -G "/usr/lib/*/gio/modules/libdconfsettings.so" >/dev/null || skip "the dconf GSettings backend is not installed"

work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
failed=0

# Pictures of one colour each, 64 x 36, as PNG.
python3 - "$work" <<'PY'
import struct, sys, zlib
def png(path, rgb):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes(rgb) * 64 for _ in range(36))
    open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 64, 36, 8, 2, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
for name, rgb in (("red", (200, 30, 30)), ("green", (30, 170, 60)), ("blue", (30, 60, 200)),
                  ("light", (230, 220, 160)), ("dark", (20, 25, 60)), ("folder", (240, 140, 0))):
    png(sys.argv[1] + "/" + name + ".png", rgb)
PY
mkdir -p "$work/folder" "$work/empty-folder"
mv "$work/folder.png" "$work/folder/only.png"
: >"$work/empty.settings"

# GNOME's schemas alone (and desktop-base's defaults over them, where it is
# installed), and small schemas of our own with Cinnamon's and MATE's ids, keys
# and defaults, for the second round.
mkdir -p "$work/gnome/glib-2.0/schemas" "$work/others"
cp "$system_schemas"/org.gnome.desktop.{background,interface}.gschema.xml "$system_schemas/org.gnome.desktop.enums.xml" \
  "$work/gnome/glib-2.0/schemas/"
cp "$system_schemas"/*desktop-base*.gschema.override "$work/gnome/glib-2.0/schemas/" 2>/dev/null || true
glib-compile-schemas "$work/gnome/glib-2.0/schemas"
cat >"$work/others/others.gschema.xml" <<'XML'
<schemalist>
  <schema id="org.cinnamon.desktop.background" path="/org/cinnamon/desktop/background/">
    <key name="picture-uri" type="s"><default>'file:///usr/share/backgrounds/gnome/adwaita-timed.xml'</default></key>
    <key name="picture-options" type="s"><default>'zoom'</default></key>
  </schema>
  <schema id="org.mate.background" path="/org/mate/desktop/background/">
    <key name="picture-filename" type="s"><default>'${prefix}/share/backgrounds/mate/desktop/Stripes.png'</default></key>
    <key name="draw-background" type="b"><default>true</default></key>
  </schema>
</schemalist>
XML
glib-compile-schemas "$work/others"

home=""
fresh_home() {
  home=$(mktemp -d "$work/home.XXXX")
  chmod 755 "$home"
  mkdir -p "$home/.config"
}
# The environment a desktop's tools and the renderer see: the test's home, its
# schemas (the machine's, whatever desktops' they are, are not looked at),
# nothing of the machine's session.
schema_dir=""
session_env() {
  env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CONFIG_DIRS="$work/no-system" \
    XDG_DATA_DIRS="$work/gnome" GSETTINGS_BACKEND=dconf ${schema_dir:+GSETTINGS_SCHEMA_DIR="$schema_dir"} \
    LC_ALL=C.UTF-8 TZ=UTC GALLIUM_DRIVER=llvmpipe "$@"
}
# A session bus of the test's own, which starts xfconfd and dconf's service from
# the machine's service files (XDG_DATA_DIRS no longer leads there).
cat >"$work/session.conf" <<'XML'
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <servicedir>/usr/share/dbus-1/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
XML
in_session() { session_env dbus-run-session --config-file="$work/session.conf" -- "$@" 2>>"$work/session.log"; }
gnome_set() { in_session gsettings set "$@"; }

# frame OUT DESKTOP [FOLDER]: frame 0 of --background wallpaper in the home as
# it stands.
frame() {
  local out=$1 desktop=$2 folder=${3:-$work/folder}
  rm -rf "$out"
  session_env ${desktop:+XDG_CURRENT_DESKTOP=$desktop} timeout 120 "$render" --frames 1 --every 1 --size 160x90 \
    --seed 2 --data "$data" --settings "$work/empty.settings" --background wallpaper --image-folder "$folder" \
    --sky off --out "$out" --quiet >/dev/null 2>"$out.log"
}
# The frame of a wallpaper named outright (LXQt's setting takes a plain path).
reference() {
  local picture=$1 out=$2 folder=${3:-$work/folder} saved=$home
  fresh_home
  mkdir -p "$home/.config/pcmanfm-qt/lxqt"
  printf '[Desktop]\nWallpaper=%s\n' "$picture" >"$home/.config/pcmanfm-qt/lxqt/settings.conf"
  frame "$out" LXQt "$folder"
  home=$saved
}

# expect WHAT DESKTOP PICTURE: the desktop's frame is the picture's, and nothing
# is said about it.
expect() {
  local what="$1 [$round]" desktop=$2 picture=$3
  if ! frame "$work/got" "$desktop"; then
    echo "FAILED $what: the renderer failed"; cat "$work/got.log"; failed=1; return
  fi
  reference "$picture" "$work/want"
  if grep -q "cannot be shown" "$work/want.log"; then
    echo "FAILED $what: $picture itself is not shown:"; cat "$work/want.log"; failed=1
  elif ! cmp -s "$work/got/frame-000000.png" "$work/want/frame-000000.png"; then
    echo "FAILED $what: the ground is not $picture (XDG_CURRENT_DESKTOP=${desktop:-unset}):"
    cat "$work/got.log"; failed=1
  elif cmp -s "$work/got/frame-000000.png" "$work/bare/frame-000000.png"; then
    echo "FAILED $what: the ground is bare"; failed=1
  elif [ -s "$work/got.log" ]; then
    echo "FAILED $what: a message:"; cat "$work/got.log"; failed=1
  else
    echo "ok: $what"
  fi
}

# expect_folder WHAT DESKTOP WALLPAPER: the image folder's picture, and one line
# naming the wallpaper that could not be shown.
expect_folder() {
  local what="$1 [$round]" desktop=$2 wallpaper=$3
  frame "$work/got" "$desktop" || true
  reference "$work/gone.png" "$work/want"
  if ! cmp -s "$work/got/frame-000000.png" "$work/want/frame-000000.png"; then
    echo "FAILED $what: the ground is not the folder's picture"; cat "$work/got.log"; failed=1
  elif [ "$(grep -c "cannot be shown" "$work/got.log")" != 1 ] || ! grep -qF "$wallpaper" "$work/got.log"; then
    echo "FAILED $what: not one line naming $wallpaper:"; cat "$work/got.log"; failed=1
  else
    echo "ok: $what"
  fi
}

# The plain ground: a wallpaper that cannot be shown and no picture in the folder.
fresh_home
reference "$work/gone.png" "$work/bare" "$work/empty-folder"

xfce_set() { # PROPERTY TYPE VALUE, through xfconfd, which writes its file when the session ends
  in_session sh -c 'while [ $# -gt 0 ]; do xfconf-query -c xfce4-desktop -p "$1" -n -t "$2" -s "$3" || exit 1; shift 3; done' \
    sh "$@"
}
kde_set() { # FILE GROUP... KEY VALUE
  local file=$1; shift
  local groups=()
  while [ $# -gt 2 ]; do groups+=(--group "$1"); shift; done
  session_env kwriteconfig5 --file "$file" "${groups[@]}" --key "$1" "$2"
}
plasma_desktop() { # CONTAINMENT ACTIVITY IMAGE
  local file=plasma-org.kde.plasma.desktop-appletsrc
  kde_set $file Containments "$1" activityId "$2"
  kde_set $file Containments "$1" formfactor 0
  kde_set $file Containments "$1" lastScreen 0
  kde_set $file Containments "$1" plugin org.kde.plasma.folder
  kde_set $file Containments "$1" wallpaperplugin org.kde.image
  kde_set $file Containments "$1" Wallpaper org.kde.image General Image "$3"
}

run_cases() {
  # GNOME: Debian's stock default, a slide show of desktop-base's SVG sizes.
  local stock=/usr/share/images/desktop-base/desktop-background.xml
  if [ -f "$stock" ]; then
    local shown
    shown=$(grep -o '<size width="1920" height="1080">[^<]*' "$(readlink -f "$stock")" | sed 's/.*>//' | head -n 1)
    fresh_home
    expect "GNOME named, nothing set: Debian's stock slide show, its 1920 x 1080 SVG" GNOME "$shown"
    gnome_set org.gnome.desktop.background picture-uri "file://$stock"
    expect "desktop-base's slide show set with gsettings, no desktop named" "" "$shown"
  else
    echo "not checked: desktop-base is not installed"
  fi

  # A slide show of our own: red for an hour, a fade, blue for an hour, begun 90
  # minutes ago (in local time, here UTC): blue is on screen.
  local begun
  begun=$(TZ=UTC date -d "@$(($(date +%s) - 5400))" '+<year>%Y</year><month>%m</month><day>%d</day><hour>%H</hour><minute>%M</minute><second>%S</second>')
  cat >"$work/show.xml" <<XML
<background>
  <starttime>$begun</starttime>
  <static><duration>3000.0</duration><file>$work/red.png</file></static>
  <transition type="overlay"><duration>600.0</duration><from>$work/red.png</from><to>$work/blue.png</to></transition>
  <static><duration>3600.0</duration><file>$work/blue.png</file></static>
</background>
XML
  fresh_home
  gnome_set org.gnome.desktop.background picture-uri "file://$work/show.xml"
  expect "GNOME: a slide show of two pictures, 90 minutes in" "" "$work/blue.png"
  expect "GNOME named: the same" GNOME "$work/blue.png"

  # A wallpaper that cannot be shown: XML that is no slide show.
  echo '<wallpapers><wallpaper><filename>/x.png</filename></wallpaper></wallpapers>' >"$work/not-a-show.xml"
  fresh_home
  gnome_set org.gnome.desktop.background picture-uri "file://$work/not-a-show.xml"
  expect_folder "GNOME: XML that is no slide show gives the folder, and says so" "" "$work/not-a-show.xml"

  # Xfce 4.18's own default for a new user, and "Apply to all workspaces".
  local shapes=/usr/share/backgrounds/xfce/xfce-shapes.svg
  if [ -f "$shapes" ]; then
    fresh_home
    xfce_set /backdrop/screen0/monitorVirtual-1/workspace0/last-image string "$shapes"
    expect "Xfce: xfce-shapes.svg" XFCE "$shapes"
  else
    echo "not checked: xfdesktop4-data is not installed"
  fi
  fresh_home
  xfce_set /backdrop/screen0/monitorVirtual-1/workspace0/last-image string "$work/red.png" \
    /backdrop/screen0/monitorVirtual-1/workspace2/last-image string "$work/green.png" \
    /backdrop/single-workspace-mode bool true /backdrop/single-workspace-number int 2
  expect "Xfce: every workspace shows workspace 2's picture" XFCE "$work/green.png"
  xfce_set /backdrop/single-workspace-mode bool false
  expect "Xfce: each workspace its own, the first one's taken" XFCE "$work/red.png"

  # KDE Plasma: Debian's package of SVG sizes, two activities, dark pictures.
  if [ -d /usr/share/wallpapers/DebianTheme/contents/images ]; then
    fresh_home
    plasma_desktop 1 5a2e /usr/share/wallpapers/DebianTheme/
    expect "KDE Plasma: the DebianTheme package's 1920 x 1080 SVG" KDE \
      /usr/share/wallpapers/DebianTheme/contents/images/1920x1080.svg
  else
    echo "not checked: desktop-base's DebianTheme is not installed"
  fi
  fresh_home
  plasma_desktop 1 5a2e "$work/red.png"
  plasma_desktop 2 b0a1 "$work/green.png"
  kde_set kactivitymanagerdrc activities 5a2e Default
  kde_set kactivitymanagerdrc activities b0a1 Work
  kde_set kactivitymanagerdrc main currentActivity b0a1
  expect "KDE Plasma: the desktop of the current one of two activities" KDE "$work/green.png"
  kde_set kactivitymanagerdrc main currentActivity 5a2e
  expect "KDE Plasma: the other activity made current" KDE "$work/red.png"

  mkdir -p "$work/Duo/contents/images" "$work/Duo/contents/images_dark"
  cp "$work/light.png" "$work/Duo/contents/images/1920x1080.png"
  cp "$work/dark.png" "$work/Duo/contents/images_dark/1920x1080.png"
  fresh_home
  plasma_desktop 1 5a2e "$work/Duo/"
  expect "KDE Plasma: a package in light colours" KDE "$work/Duo/contents/images/1920x1080.png"
  kde_set kdeglobals General ColorScheme BreezeDark
  kde_set kdeglobals Colors:Window BackgroundNormal 32,35,38
  expect "KDE Plasma: the same package under Breeze Dark's colours" KDE "$work/Duo/contents/images_dark/1920x1080.png"

  # sway: $HOME in a bg line, read as sway -C itself reads it.
  fresh_home
  mkdir -p "$home/.config/sway" "$home/Pictures"
  echo 'output * bg $HOME/Pictures/wall.png fill' >"$home/.config/sway/config"
  sway_check
  cp "$work/green.png" "$home/Pictures/wall.png"
  expect "sway: \$HOME in the bg line" sway "$home/Pictures/wall.png"
}

# sway -C names the background file it could not open, as it expanded it: the
# saver must read the same path.
sway_check() {
  local as_user=() runtime=$work/run
  if [ "$(id -u)" -eq 0 ]; then  # sway refuses to run as root
    id skidtest >/dev/null 2>&1 || useradd -m skidtest 2>/dev/null || id skidtest >/dev/null
    as_user=(runuser -u skidtest -- env HOME="$home")
  fi
  mkdir -p "$runtime"
  [ "${#as_user[@]}" -eq 0 ] || chown skidtest "$runtime"
  chmod 700 "$runtime"
  local said ours
  said=$(session_env XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    timeout 30 "${as_user[@]}" sway -C -c "$home/.config/sway/config" 2>&1 |
    sed -n "s/.*Unable to access background file '\(.*\)'.*/\1/p" | head -n 1)
  ours=$(session_env XDG_CURRENT_DESKTOP=sway "$tool" || true)
  if [ -z "$said" ] || [ "$said" != "$ours" ]; then
    echo "FAILED sway -C reads \"$said\", the saver \"$ours\" [$round]"; failed=1
  else
    echo "ok: sway -C and the saver read the same path [$round]"
  fi
}

round="GNOME's schemas only"
schema_dir=""
run_cases
round="with Cinnamon's and MATE's schemas"
schema_dir=$work/others
run_cases

exit "$failed"
