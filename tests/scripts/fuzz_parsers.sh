#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Builds the parser fuzzers (pack files, TGA, MS3D, settings files, BMP runs, the
# ~/.xscreensaver list, the command lines, and each desktop's wallpaper setting)
# with clang in a build folder of their own and runs each for a short while from
# the seed files and the real files of the shared corpus. Skipped (77) where
# clang is missing. SKID_FUZZ_SECONDS sets how long each target runs (default
# 20); the wallpaper settings' small text parsers run SKID_FUZZ_WALLPAPER_SECONDS
# (default 5).
set -euo pipefail

if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: the fuzzers are not built"
  exit 77
fi

source_dir=${SKID_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
build_dir=${SKID_BUILD_DIR:-$source_dir/build}/fuzz
corpus_dir=${SKID_CORPUS_DIR:-$source_dir/../shared/corpus}
[ -d "$corpus_dir" ] || corpus_dir=$source_dir/../../shared/corpus
seconds=${SKID_FUZZ_SECONDS:-20}
wallpaper_seconds=${SKID_FUZZ_WALLPAPER_SECONDS:-5}
max_len=65536

cmake -S "$source_dir/fuzz" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build_dir" -j2 >/dev/null

seeds=$build_dir/seeds
rm -rf "$seeds"
"$build_dir/make_seeds" "$seeds"

# Real files written elsewhere join the seeds where they are present, as long as
# they fit max_len; any part of the corpus may be missing. The TGA target reads
# its first byte as the share of the rest that the entry owns.
mkdir -p "$seeds/settings" "$seeds/bmp_rle" "$seeds/tga" "$seeds/ms3d" "$seeds/xscreensaver_list" "$seeds/command_line"
corpus_files() {  # corpus_files FOLDER NAME-PATTERN
  [ -d "$corpus_dir/$1" ] || return 0
  find "$corpus_dir/$1" -name "$2" -size -${max_len}c -print0
}
while IFS= read -r -d '' file; do
  { printf '\0'; cat "$file"; } >"$seeds/tga/corpus-$(basename "$file")"
done < <(corpus_files tga '*.tga')
while IFS= read -r -d '' file; do
  cp "$file" "$seeds/ms3d/corpus-$(basename "$file")"
done < <(corpus_files ms3d '*.ms3d')
while IFS= read -r -d '' file; do
  cp "$file" "$seeds/bmp_rle/"
done < <(corpus_files bmp '*rle*.bmp')
[ -d "$corpus_dir" ] || echo "no corpus at $corpus_dir: the fuzzers start from the made seeds alone"
printf '# notes\nNumCars = 5\nCarSize=-3 # small\nBGPath = "/a \\"b\\"\\x41\\t"\nDataSelection = multi "a.car\\0\\0"\nbroken = "\n' \
  >"$seeds/settings/settings.conf"

# XScreenSaver settings files in the shapes its lists take, and command lines
# (arguments split at zero bytes, after a first byte that picks the program).
printf 'mode: random\ntimeout: 0:10:00\nprograms:\t\t\t\t\t\t\t      \\\n\t\t\t\tmaze --root\t\t\t\t    \\n\\\n- GL:\t\t\tsuperquadrics --root\t\t    \\n\\\n\n\npointerHysteresis: 10\n' \
  >"$seeds/xscreensaver_list/full.xscreensaver"
printf 'programs: maze --root\nlock: False\n' >"$seeds/xscreensaver_list/one-line.xscreensaver"
printf '*programs: qix --root \\n\\\n  "Maze" default: maze --root\n' >"$seeds/xscreensaver_list/resource.xscreensaver"
printf '\0--fullscreen\0--cars\0009\0--delay=20000\0--sky\0off\0-window-id\0000x2a' >"$seeds/command_line/saver"
printf '\2--frames\00030\0--size=320x180\0--dt\0000.05\0--trace\0-\0--background\0random\0--no-tile' \
  >"$seeds/command_line/render"
# Contradictions and empty names, which are refused.
printf '\0--add-to-xscreensaver\0--window\0--x11\0--wayland\0--root\0--window-id\0007\0--sky\0maybe' \
  >"$seeds/command_line/saver-conflicts"
printf '\2--video\0\0--animation\0a.png\0--animation-every\00002\0--video-quality\0high\0--desktop=' \
  >"$seeds/command_line/render-refusals"

# Each desktop's wallpaper setting in its own shape.
wallpaper_targets=(plasma_wallpaper xfce_desktop lxqt_desktop sway_config hyprpaper_config gnome_slide_show)
for target in "${wallpaper_targets[@]}"; do mkdir -p "$seeds/$target"; done
printf '[Containments][1]\nactivityId=a1\nformfactor=0\nlastScreen=0\nplugin=org.kde.plasma.folder\nwallpaperplugin=org.kde.image\n\n[Containments][1][Wallpaper][org.kde.image][General]\nImage[$e]=file:///home/u/sun\\sset%%20x.jpg\n1920x1080.png\n3840x2160.jpg\n' \
  >"$seeds/plasma_wallpaper/appletsrc"
printf '<?xml version="1.0"?>\n<channel name="xfce4-desktop" version="1.0"><property name="backdrop" type="empty"><property name="screen0" type="empty"><!-- c --><property name="monitor0" type="empty"><property name="workspace0" type="empty"><property name="image-style" type="int" value="5"/><property name="last-image" type="string" value="/a &amp; b&#x263A;.png"/></property></property></property></property></channel>\n' \
  >"$seeds/xfce_desktop/xfce4-desktop.xml"
# A slide show after the eight bytes of the moment asked for (here 0 s).
{
  printf '\0\0\0\0\0\0\0\0'
  printf '<?xml version="1.0"?>\n<!DOCTYPE x [<!ENTITY e "y">]>\n<background><starttime><year>2009</year><month>08</month><day>04</day><hour>00</hour><minute>00</minute><second>00</second></starttime><static><duration>1795.0</duration><file>/a &amp; b.jpg</file></static><transition type="overlay"><duration>5.0</duration><from>/a.jpg</from><to>b.xml</to></transition><static><duration>60</duration><file><size width="1920" height="1080">/c.svg</size><size width="1280" height="1024">/d.svg</size></file></static></background>\n'
} >"$seeds/gnome_slide_show/show.xml"
printf '[Desktop]\nWallpaper="/home/u/a, \\"b\\" \\x263a.jpg"\nWallpaperMode=stretch\n' >"$seeds/lxqt_desktop/settings.conf"
printf 'set $w ~/pictures\ninclude /c/1\ninclude /c/*\noutput * {\n  bg $w/a b.png fill #000000\n}\noutput "DP-1" bg x.png solid_color\n' \
  >"$seeds/sway_config/config"
printf '$d = ~/w\npreload = $d/a.png\nwallpaper = ,contain:$d/a.png # all\nwallpaper {\n  monitor = DP-1\n  path = /b##c.png\n}\n' \
  >"$seeds/hyprpaper_config/hyprpaper.conf"

# The pack target writes each input to a scratch file: keep it in memory.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

status=0
for target in pack tga ms3d settings bmp_rle xscreensaver_list command_line "${wallpaper_targets[@]}"; do
  run_seconds=$seconds
  [[ " ${wallpaper_targets[*]} " == *" $target "* ]] && run_seconds=$wallpaper_seconds
  found=$build_dir/found/$target
  mkdir -p "$found" "$build_dir/crashes"
  log=$build_dir/$target.log
  # An allocation above 64 MB can only come from trusting a number in the file:
  # no input of max_len bytes needs that much.
  if "$build_dir/${target}_fuzzer" -max_total_time="$run_seconds" -max_len=$max_len \
      -malloc_limit_mb=64 -rss_limit_mb=1024 -timeout=10 -close_fd_mask=3 -print_final_stats=1 \
      -artifact_prefix="$build_dir/crashes/$target-" "$found" "$seeds/$target" >"$log" 2>&1; then
    echo "$target: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs, clean"
  else
    echo "$target: FAILED, see $log"
    tail -40 "$log"
    status=1
  fi
done
exit $status
