#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The full-screen saver starting on a random picture that takes a while to
# decode: a mouse move while the picture is still being read ends it before its
# first frame, long before the picture would have been read, and the decoding is
# given up. The saver notices the move within 20 ms and is gone some 150 ms later
# on a quiet machine; ending waits for the decoding thread to stop and the GL
# driver to go, which a machine loaded with builds stretches to half a second,
# so the bound here is what proves the point: no waiting for the picture.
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

# How long a start with the picture takes on this machine: the move comes in the
# middle of it, once the window system has made the saver's GL context.
start=${EPOCHREALTIME/./}
"$SKID_BIN_DIR/skidplane-render" --frames 1 --size 64x48 --data "$data" --background random \
  --image-folder "$skid_work/pictures" --out "$skid_work/render" >/dev/null 2>&1 || true
reading=$(( (${EPOCHREALTIME/./} - start) / 1000 ))
echo "a start with the picture takes $reading ms headless"
[ "$reading" -ge 1000 ] || { echo "skipped: this machine decodes the picture too fast to move the mouse meanwhile"; exit 77; }

SKIDPLANE_FIRST_SWAP_FD=3 "$SKID_BIN_DIR/skidplane" --fullscreen --seed 3 --data "$data" --background random \
  --image-folder "$skid_work/pictures" >"$skid_work/saver.log" 2>&1 3>"$skid_work/first-swap" &
saver=$!
skid_pids+=($saver)
sleep "$(( reading / 2000 )).$(( reading / 2 % 1000 / 100 ))"
xdotool mousemove_relative -- 40 30
took=$(skid_ms_until_gone "$saver" 10000)
echo "ended ${took} ms after the mouse move"
[ "$(skid_exit_code "$saver")" -eq 0 ] || { echo "exit code after the move"; cat "$skid_work/saver.log"; exit 1; }
[ ! -s "$skid_work/first-swap" ] || { echo "the picture was decoded before the move: the start was not tried"; exit 1; }
[ "$took" -lt $(( reading / 2 )) ] || { echo "the saver did not read input while the picture was read"; exit 1; }
