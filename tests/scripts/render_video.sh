#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# skidplane-render encodes every frame of a run into a video (MP4 with H.264,
# WebM with VP9) at the rate the frame time gives, from the pixels of its PNG
# frames, and writes looping animated WebP pictures of the frames it is asked for.
set -euo pipefail
render=${SKID_BIN_DIR:-build/bin}/skidplane-render
for tool in ffprobe ffmpeg webpmux; do
  command -v "$tool" >/dev/null || { echo "skip: $tool is missing (scripts/setup.sh --tests installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

probe() {  # file entry: one value of the video stream or the container
  ffprobe -v error -count_frames -select_streams v:0 -show_entries "$2" -of default=noprint_wrappers=1:nokey=1 "$1"
}

# PSNR in dB of frame N of a video against a PNG frame, in the video's own pixels:
# the PNG in BT.709 video range at 4:2:0, as the streams are tagged. Halving the
# colour resolution alone keeps the test card's sharp coloured edges within about
# 37 dB of the PNG in RGB; this measures what the codec loses.
psnr_of_frame() {
  local to_video="scale=out_color_matrix=bt709:out_range=tv:flags=accurate_rnd+full_chroma_int,format=yuv420p"
  ffmpeg -v info -i "$1" -i "$3" \
    -lavfi "[0:v]select=eq(n\,$2),setpts=PTS-STARTPTS[video];[1:v]$to_video[png];[video][png]psnr" -f null - 2>&1 |
    sed -n 's/.*PSNR.* average:\([0-9.inf]*\).*/\1/p'
}

for kind in mp4:h264 webm:vp9; do
  extension=${kind%%:*} codec=${kind#*:}
  out="$work/$extension"
  "$render" --seed 5 --frames 90 --size 320x180 --every 45 --out "$out" --video "$out/run.$extension" \
    >"$work/$extension.log" 2>&1 || { cat "$work/$extension.log"; fail "the $extension render failed"; }
  grep -q "Video: $out/run.$extension" "$work/$extension.log" || fail "no summary line for the $extension video"
  [ "$(probe "$out/run.$extension" stream=codec_name)" = "$codec" ] || fail "$extension is not $codec"
  [ "$(probe "$out/run.$extension" stream=nb_read_frames)" = 90 ] || fail "$extension does not hold 90 frames"
  [ "$(probe "$out/run.$extension" stream=width,height | paste -sd x)" = 320x180 ] || fail "$extension is not 320x180"
  duration=$(probe "$out/run.$extension" format=duration)
  awk -v d="$duration" 'BEGIN { exit !(d > 2.95 && d < 3.05) }' || fail "$extension lasts $duration s, not 3.0"
  # Frame 45 is in the middle of the run, past the first key frame; the video's
  # copy of it is within the codec's loss of the PNG.
  psnr=$(psnr_of_frame "$out/run.$extension" 45 "$out/frame-000045.png")
  echo "$extension: 90 frames of $codec, $duration s, frame 45 at $psnr dB"
  awk -v p="$psnr" 'BEGIN { exit !(p == "inf" || p > 35) }' || fail "$extension frame 45 is $psnr dB from the PNG"
  ls "$out" | grep -v -e '^frame-' -e "^run.$extension\$" && fail "something else was left in $out"
done

# H.264 in 4:2:0 takes even sizes only: an odd frame loses its last column and row.
"$render" --seed 5 --frames 3 --size 161x91 --every 3 --out "$work/odd" --video "$work/odd/run.MP4" >/dev/null
[ "$(probe "$work/odd/run.MP4" stream=width,height | paste -sd x)" = 160x90 ] || fail "the odd frame's video is not 160x90"

# The animation: one frame in three of two spans, scaled, looping for ever.
"$render" --seed 5 --frames 90 --size 320x180 --every 90 --out "$work/anim" --quiet \
  --animation "$work/anim/run.webp" --animation-every 3 --animation-size 160x90 --animation-frames 0-29,60-89 \
  >"$work/anim.log"
grep -q "Animation: $work/anim/run.webp (20 frames)" "$work/anim.log" || fail "no summary line for the animation"
webpmux -info "$work/anim/run.webp" >"$work/info.txt"
grep -q "Canvas size: 160 x 90" "$work/info.txt" || fail "the animation is not 160x90: $(cat "$work/info.txt")"
grep -qi "Features present: animation" "$work/info.txt" || fail "the WebP is not animated"
grep -q "Loop Count *: 0" "$work/info.txt" || fail "the animation does not loop for ever"
# Each frame shows for three frame times, 100 ms; the encoder keeps a frame that
# changes nothing as a longer showing of the one before.
frames=$(sed -n 's/^Number of frames: //p' "$work/info.txt")
shown=$(awk '/^ *[0-9]+:/ { ms += $7 } END { print ms }' "$work/info.txt")
[ "$frames" -gt 1 ] && [ "$frames" -le 20 ] && [ "$shown" -eq 2000 ] ||
  fail "the animation shows $frames frames for $shown ms, not 20 frames of 100 ms: $(cat "$work/info.txt")"

# A name that is no video format we write ends the run at once, with the reason.
status=0
"$render" --seed 5 --frames 3 --size 64x36 --out "$work/bad" --video "$work/bad/run.avi" 2>"$work/bad.log" || status=$?
[ "$status" -eq 1 ] || fail "an unknown extension exits $status, not 1"
grep -q "cannot write $work/bad/run.avi: a video's name ends in .mp4 (H.264) or .webm (VP9)" "$work/bad.log" ||
  fail "no reason for the unknown extension: $(cat "$work/bad.log")"
[ -z "$(ls "$work/bad" 2>/dev/null)" ] || fail "a refused video left files behind"
# Spans that hold no frame of the run are a bad command line, found before it starts.
status=0
"$render" --frames 90 --animation "$work/none.webp" --animation-frames 90-120 2>"$work/none.log" || status=$?
[ "$status" -eq 2 ] && grep -q "no frame of the run falls in --animation-frames" "$work/none.log" ||
  fail "spans past the run's end were not refused: $status $(cat "$work/none.log")"
echo "videos and animations as asked"
