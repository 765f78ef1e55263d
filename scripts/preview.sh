#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Makes docs/preview.webp, the moving picture at the top of the README: about ten
# seconds of one run with the default content over a made-up desktop of ours:
# the view from above that looks just like the desktop, the cars coming in, then
# an orbit and a camera mounted on a car. The same run gives the same picture.
# Builds first, and installs ffmpeg for the desktop picture, where they are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SKID_BUILD_DIR:-$here/build}
bin="$build_dir/bin"
[ -x "$bin/skidplane-render" ] && command -v ffmpeg >/dev/null || "$here/scripts/setup.sh" --tests
out="$here/docs/preview.webp"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The preview shows the default settings, never the user's own.
export XDG_CONFIG_HOME="$work/config"

# The desktop: a blue gradient, three windows with a few lines of text, icons and
# a task bar.
boxes=(
  "102 72 486 302 f4f1e8" "102 72 486 34 c0392b" "130 136 380 10 c8c3b8" "130 160 420 10 c8c3b8"
  "130 184 300 10 c8c3b8" "130 232 400 10 c8c3b8" "130 256 350 10 c8c3b8"
  "666 130 461 216 fdfdfd" "666 130 461 26 2c3e50" "690 176 120 120 d6e4f0" "830 176 270 10 d0d4d8"
  "830 200 230 10 d0d4d8" "830 224 250 10 d0d4d8"
  "384 418 538 216 fff4d6" "384 418 538 26 27ae60" "410 466 480 10 e0d4b0" "410 490 440 10 e0d4b0"
  "410 514 470 10 e0d4b0" "410 538 300 10 e0d4b0"
  "24 40 48 48 ecf0f1" "24 130 48 48 ecf0f1" "24 220 48 48 ecf0f1"
  "0 684 1280 36 1c2833" "8 690 24 24 3498db" "1180 694 88 16 5d6d7e"
)
filter=""
for box in "${boxes[@]}"; do
  read -r x y w h colour <<<"$box"
  filter+="${filter:+,}drawbox=x=$x:y=$y:w=$w:h=$h:color=0x$colour:t=fill"
done
ffmpeg -v error -f lavfi -i "gradients=s=1280x720:c0=0x143c64:c1=0x1478dc:x0=0:y0=0:x1=0:y1=720:speed=0.00001" \
  -vf "$filter" -frames:v 1 -y "$work/desktop.png"

# Rendered large and scaled down, so edges come out smooth. The spans are the
# start (the desktop, then cars coming in), the glide into the first orbit and a
# stretch of the car-mounted shot, as this seed's camera trace shows them.
# The preview it replaces is the project's own, however old the renderer that
# made it, hence --overwrite.
"$bin/skidplane-render" --seed 8 --size 1280x720 --frames 1880 --every 1880 --out "$work/frames" \
  --desktop "$work/desktop.png" --animation "$out" --animation-size 800x450 --animation-every 2 \
  --animation-frames 60-179,400-519,1790-1879 --quiet --overwrite
size=$(stat -c %s "$out")
echo "docs/preview.webp: $size bytes"
[ "$size" -le $((3 * 1024 * 1024)) ] || { echo "docs/preview.webp is larger than 3 MB" >&2; exit 1; }
