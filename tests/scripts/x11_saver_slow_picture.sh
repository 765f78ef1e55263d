#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The full-screen saver starting on a random picture that takes a while to
# read (every read of it held back, as from a far network share): a mouse
# move while the picture is still being read ends it before its first frame,
# and the reading is given up, long before the end of the file. Nothing here
# is timed: the file's reads say how far the saver got.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool
[ -x "$SKID_BIN_DIR/skidplane" ] || { echo "skipped: no skidplane (X11 or GLX missing at build time)"; exit 77; }
data="$SKID_BUILD_DIR/data/"
[ -f "$data/b1.mrw" ] || { echo "skipped: no default data folder in this build"; exit 77; }
slow_read=$SKID_BIN_DIR/libskidplane-slow-read.so
[ -f "$slow_read" ] || { echo "skipped: no libskidplane-slow-read.so in this build"; exit 77; }
export SKIDPLANE_MESSAGES=stderr
mkdir -p "$skid_work/pictures"
"$SKID_BIN_DIR/skidplane-picture-fixtures" slow "$skid_work/pictures/slow.jpg" || { echo "cannot make the picture"; exit 1; }
size=$(stat -c %s "$skid_work/pictures/slow.jpg")
skid_start_xvfb

reads=$skid_work/reads
: >"$reads"
SKID_SLOW_READ_NAME=/slow.jpg SKID_SLOW_READ_LOG=$reads SKID_SLOW_READ_MS=100 LD_PRELOAD=$slow_read \
  SKIDPLANE_FIRST_SWAP_FD=3 "$SKID_BIN_DIR/skidplane" --fullscreen --seed 3 --data "$data" --background random \
  --image-folder "$skid_work/pictures" >"$skid_work/saver.log" 2>&1 3>"$skid_work/first-swap" &
saver=$!
skid_pids+=($saver)

# The move comes once the saver has its window (made before the picture is
# ready, unmapped until the first frame) and the picture's reading has begun.
reading_begun() { [ -s "$reads" ] && xdotool search --name "^3D Skidplane$" >/dev/null 2>&1; }
skid_wait_until "$saver" 30 reading_begun ||
  { echo "the saver never had its window while reading the picture"; cat "$skid_work/saver.log"; exit 1; }
xdotool mousemove_relative -- 40 30
# A hang check, not a speed check: reading the whole file would take minutes.
skid_wait_gone "$saver" 60 || { echo "the saver was still running a minute after the move (a hang)"; exit 1; }
[ "$(skid_exit_code "$saver")" -eq 0 ] || { echo "exit code after the move"; cat "$skid_work/saver.log"; exit 1; }
[ ! -s "$skid_work/first-swap" ] || { echo "the saver drew a frame: it did not end on the move"; exit 1; }
read_bytes=$(awk '$1 > 0 { sum += $1 } END { print sum + 0 }' "$reads")
echo "read $read_bytes of the picture's $size bytes before the saver ended"
[ "$read_bytes" -lt "$size" ] || { echo "the saver read the whole picture: the move did not cut the reading short"; exit 1; }
