#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Hostile data never hangs a run or fails silently: pack headers with wild driving
# numbers drive finite cars for 300 frames (and skidpack check agrees with the
# saver on each), pipes named like packs or pictures end the run in bounded time,
# and a full disk ends skidplane-render with a message and no partial file.
set -uo pipefail
data="$SKID_BUILD_DIR/data"
render="$SKID_BIN_DIR/skidplane-render"
skidpack="$SKID_BIN_DIR/skidpack"
[ -f "$data/saloon.car" ] || { echo "skipped: no generated data folder"; exit 77; }
work=$(mktemp -d)
mounted=""
cleanup() {
  [ -z "$mounted" ] || umount "$mounted"
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$work/config"

fail() {
  echo "FAIL: $*"
  exit 1
}

# Writes a little-endian 32-bit number into a file at a byte offset.
put32() {
  local v=$(($3 & 0xffffffff))
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)))" |
    dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
put8() { printf "$(printf '\\x%02x' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# The header fields a pack can set to anything: offset and width.
declare -A field=([scale]="64 32" [throttle]="68 32" [steer-rate]="72 8" [mass]="76 32")
# field value: 0, negative and huge for each (the steer rate is one unsigned byte).
rows=(
  "mass 0" "mass -1" "mass 2147483647" "mass 1"
  "scale 0" "scale -1" "scale 1000000000"
  "throttle 0" "throttle -2147483648" "throttle 2147483647" "throttle 10000000"
  "steer-rate 0" "steer-rate 255"
)
for row in "${rows[@]}"; do
  read -r name value <<<"$row"
  read -r offset width <<<"${field[$name]}"
  folder="$work/pack-$name-$value"
  mkdir -p "$folder"
  cp "$data/saloon.car" "$folder/"
  "put$width" "$folder/saloon.car" "$offset" "$value"

  status=0
  timeout 120 "$render" --data "$folder" --seed 9 --cars 6 --sky off --dt 0.1 --frames 300 --every 300 \
    --size 64x48 --out "$work/out" --trace "$work/trace.csv" >/dev/null 2>"$work/err.txt" || status=$?
  check=0
  timeout 60 "$skidpack" check "$folder/saloon.car" >"$work/check.txt" 2>&1 || check=$?
  case "$status" in
    0)
      if grep -qiE 'nan|inf' "$work/trace.csv"; then fail "$row: the cars' state is not finite"; fi
      [ "$check" -eq 0 ] || fail "$row: the saver drives it, but check says: $(cat "$work/check.txt")"
      verdict="drives 300 finite frames; check: ok"
      ;;
    1)
      message=$(grep -m1 -F 'Error!' "$work/err.txt") || fail "$row: refused without the saver's message"
      [ "$check" -eq 1 ] || fail "$row: the saver refuses it, but check says: $(cat "$work/check.txt")"
      verdict="refused ($message); check: BAD"
      ;;
    *) fail "$row: the run ended with status $status: $(cat "$work/err.txt")" ;;
  esac
  echo "$row: $verdict"
done

# Pipes named like a sky pack, a car pack and a desktop picture are never opened.
bounded() {  # what, expected status, the render's extra options
  local what=$1 expected=$2 status=0
  shift 2
  timeout 60 "$render" --seed 3 --cars 3 --frames 5 --every 5 --size 64x48 --out "$work/out" "$@" \
    >/dev/null 2>"$work/err.txt" || status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit $status (124 is a hang): $(cat "$work/err.txt")"
  echo "$what: ended with status $status"
}
mkdir -p "$work/pipes"
cp "$data/saloon.car" "$work/pipes/"
mkfifo "$work/pipes/b1.mrw" "$work/pipes/pipe.car" "$work/pipes/desktop.jpg"
bounded "a pipe as the sky pack and as a car pack" 0 --data "$work/pipes" --sky on
bounded "a pipe as the desktop picture" 1 --data "$work/pipes" --desktop "$work/pipes/desktop.jpg"
grep -qF "cannot read the picture" "$work/err.txt" || fail "no message for the pipe as the desktop"

# Outputs that cannot be written: exit 1, the reason, nothing under the final name.
full() {  # what, the file that must not exist (or ""), the render's extra options
  local what=$1 absent=$2 status=0
  shift 2
  timeout 120 "$render" --data "$data" --seed 3 --cars 3 --frames 20 "$@" >/dev/null 2>"$work/err.txt" || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit $status"
  grep -qF "No space left on device" "$work/err.txt" || fail "$what: no reason given: $(cat "$work/err.txt")"
  [ -z "$absent" ] || [ ! -e "$absent" ] || fail "$what: $absent was left behind"
  echo "$what: $(cat "$work/err.txt")"
}
full "a car trace on /dev/full" "" --every 20 --size 64x48 --out "$work/out" --trace /dev/full
full "a camera trace on /dev/full" "" --every 20 --size 64x48 --out "$work/out" --camera-trace /dev/full

# A small file system of our own, where this run may mount one.
mkdir -p "$work/small"
if [ "$(id -u)" -ne 0 ] || ! mount -t tmpfs -o size=64k tmpfs "$work/small" 2>/dev/null; then
  echo "the full file system cases need root to mount a small tmpfs; skipped"
  exit 0
fi
mounted="$work/small"
full "frames on a full file system" "" --every 1 --size 320x240 --out "$work/small/frames"
for png in "$work/small/frames"/*; do
  case "$png" in
    *.png) tail -c 8 "$png" | od -An -c | grep -q 'I   E   N   D' || fail "$png is a partial frame" ;;
    *) fail "$png: a temporary file was left behind" ;;
  esac
done
rm -rf "$work/small/frames"
dd if=/dev/zero of="$work/small/filler" bs=4k status=none 2>/dev/null  # until the file system is full
full "a car trace on a full file system" "$work/small/cars.csv" --every 20 --size 64x48 --out "$work/out" \
  --trace "$work/small/cars.csv"
full "a contact sheet on a full file system" "$work/small/sheet.png" --every 5 --size 320x240 --out "$work/out" \
  --contact-sheet "$work/small/sheet.png"
[ "$(ls "$work/small")" = filler ] || fail "left in the full file system: $(ls "$work/small")"
echo "hostile data: all cases passed"
