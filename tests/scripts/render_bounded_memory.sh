#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Files that promise a decoder far more than they hold, as the ground picture:
# an SVG, a TIFF and an XPM named .jpg (never decoded), a JPEG and a PNG whose
# headers claim 8192 x 8192 and a PNG that inflates to the largest picture read.
# Each is refused or decoded within bounds: the renderer's peak memory stays
# under 200 MB. So does a contact sheet of 1000 frames, composed as they come. A
# large video stays under the renderer's own estimate, and a size beyond the
# machine's memory is refused before its first frame.
set -euo pipefail
data="$SKID_BUILD_DIR/data/"
[ -f "$data/b1.mrw" ] || { echo "skipped: no default data folder in this build"; exit 77; }
command -v python3 >/dev/null || { echo "skipped: python3 is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
: >"$work/empty.settings"

# peak_mb LOG COMMAND...: runs the command, its output in LOG; prints its peak
# resident memory in MB and its exit code.
peak_mb() {
  python3 - "$@" <<'PY'
import resource, subprocess, sys
with open(sys.argv[1], "w") as log:
    code = subprocess.call(sys.argv[2:], stdout=log, stderr=subprocess.STDOUT, timeout=600)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024, code)
PY
}

"$SKID_BIN_DIR/skidplane-picture-fixtures" hostile "$work" || { echo "cannot make the fixtures"; exit 1; }
failed=0
for fixture in "$work"/*.jpg; do
  name=$(basename "$fixture" .jpg)
  mkdir -p "$work/folder-$name"
  mv "$fixture" "$work/folder-$name/"
  read -r peak code < <(peak_mb "$work/$name.log" "$SKID_BIN_DIR/skidplane-render" --frames 2 --every 1 \
    --size 64x48 --data "$data" --settings "$work/empty.settings" --background random \
    --image-folder "$work/folder-$name" --out "$work/out-$name")
  echo "$name: peak ${peak} MB, exit $code"
  [ "$code" -eq 0 ] || { cat "$work/$name.log"; failed=1; }
  [ "$peak" -lt 200 ] || { echo "$name took more than 200 MB"; failed=1; }
done

read -r peak code < <(peak_mb "$work/sheet.log" "$SKID_BIN_DIR/skidplane-render" --frames 1000 --every 1 --dt 0.1 \
  --size 320x180 --seed 4 --data "$data" --settings "$work/empty.settings" --out "$work/sheet-frames" \
  --contact-sheet "$work/sheet.png")
echo "contact sheet of 1000 frames at 320x180: peak ${peak} MB, exit $code"
[ "$code" -eq 0 ] || { cat "$work/sheet.log"; failed=1; }
[ "$peak" -lt 200 ] || { echo "the contact sheet took more than 200 MB"; failed=1; }
# A frame above 2048x2048 with a video: the encoder looks ahead a few frames only,
# and the run stays under the estimate the renderer checks before its first frame
# (907 MB for these options, as render_memory_test computes it).
read -r peak code < <(peak_mb "$work/large.log" "$SKID_BIN_DIR/skidplane-render" --frames 12 --every 12 \
  --size 2304x2304 --seed 4 --data "$data" --settings "$work/empty.settings" --out "$work/large-frames" \
  --video "$work/large.mp4" --quiet)
echo "12 frames of 2304x2304 with an H.264 video: peak ${peak} MB, exit $code"
[ "$code" -eq 0 ] || { cat "$work/large.log"; failed=1; }
[ "$peak" -lt 907 ] || { echo "the large video took more than its estimate"; failed=1; }

# A size no machine holds is refused before the first frame, with the estimate.
read -r peak code < <(peak_mb "$work/huge.log" "$SKID_BIN_DIR/skidplane-render" --frames 100000 \
  --size 8192x8192 --video "$work/huge.mp4" --animation "$work/huge.webp" --out "$work/huge-frames")
echo "8192x8192 for 100000 frames with a video and an animation: exit $code"
{ [ "$code" -eq 2 ] && grep -q "would need about [0-9]* MB of memory, more than the [0-9]* MB available" \
  "$work/huge.log" && [ ! -e "$work/huge-frames" ]; } || { cat "$work/huge.log"; failed=1; }
[ "$failed" -eq 0 ] && echo "every run stayed within bounds"
exit "$failed"
