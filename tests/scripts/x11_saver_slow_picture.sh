#!/usr/bin/env bash
# The full-screen saver starting on a random picture that takes a while to
# decode: a mouse move while the picture is still being read ends it within
# 200 ms, before its first frame, and the decoding is given up.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
skid_need_tools Xvfb xdotool
[ -x "$SKID_BIN_DIR/skidplane" ] || { echo "skipped: no skidplane (X11 or GLX missing at build time)"; exit 77; }
data="$SKID_BUILD_DIR/data/"
[ -f "$data/b1.mrw" ] || { echo "skipped: no default data folder in this build"; exit 77; }
export SKIDPLANE_MESSAGES=stderr
mkdir -p "$skid_work/pictures"
"$SKID_BIN_DIR/skidplane-picture-fixtures" slow "$skid_work/pictures/slow.jpg" || { echo "cannot make the picture"; exit 1; }
skid_start_xvfb

# How long the picture takes on this machine, for the log.
start=$(date +%s%N)
"$SKID_BIN_DIR/skidplane-render" --frames 1 --size 64x48 --data "$data" --background random \
  --image-folder "$skid_work/pictures" --out "$skid_work/render" >/dev/null 2>&1 || true
echo "a start with the picture takes $(( ($(date +%s%N) - start) / 1000000 )) ms headless"

SKIDPLANE_FIRST_SWAP_FD=3 "$SKID_BIN_DIR/skidplane" --fullscreen --seed 3 --data "$data" --background random \
  --image-folder "$skid_work/pictures" >"$skid_work/saver.log" 2>&1 3>"$skid_work/first-swap" &
saver=$!
skid_pids+=($saver)
sleep 0.5  # the saver has looked at the pointer, and is reading the picture
xdotool mousemove_relative -- 40 30
sent=$(date +%s%N)
while kill -0 "$saver" 2>/dev/null && [ $(( ($(date +%s%N) - sent) / 1000000 )) -lt 10000 ]; do sleep 0.01; done
took=$(( ($(date +%s%N) - sent) / 1000000 ))
echo "ended ${took} ms after the mouse move"
[ "$(skid_exit_code "$saver")" -eq 0 ] || { echo "exit code after the move"; cat "$skid_work/saver.log"; exit 1; }
[ ! -s "$skid_work/first-swap" ] || { echo "the picture was decoded before the move: the start was not tried"; exit 1; }
[ "$took" -le 200 ] || { echo "the saver did not read input while the picture was read"; exit 1; }
