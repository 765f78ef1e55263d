#!/usr/bin/env bash
# skidpack on the generated data folder: every pack passes the saver's own load;
# damaged copies fail with the saver's message; extract and build give back the
# same bytes. Skipped (77) where skidpack or the data folder was not built.
set -euo pipefail

bin=${SKID_BIN_DIR:-build/bin}
data=${SKID_BUILD_DIR:-build}/data
skidpack=$bin/skidpack
if [ ! -x "$skidpack" ] || [ ! -f "$data/saloon.car" ]; then
  echo "skidpack or the generated data folder is missing"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# Every generated pack loads as the saver loads it.
"$skidpack" check "$data"/*.car "$data/b1.mrw" | tee "$work/good.txt"
[ "$(grep -c ': ok (' "$work/good.txt")" -eq "$(ls "$data"/*.car "$data/b1.mrw" | wc -l)" ] || fail "not every pack is ok"

# A little-endian u32 of a file at a byte offset.
u32() { od -An -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }
# Overwrites one byte of a file at an offset.
poke() { printf "$(printf '\\x%02x' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# expect_bad FILE MESSAGE: check fails on FILE and reports the saver's MESSAGE.
expect_bad() {
  local status=0
  "$skidpack" check "$1" >"$work/out.txt" 2>"$work/err.txt" || status=$?
  cat "$work/out.txt"
  [ "$status" -eq 1 ] || fail "check of $1 exited with $status"
  grep -q 'BAD' "$work/out.txt" || fail "no verdict for $1"
  grep -qF -- "$2" "$work/out.txt" || fail "$1: expected the message '$2'"
}

head -c -1 "$data/saloon.car" >"$work/truncated.car"
expect_bad "$work/truncated.car" "Error!: Unable to load data!"

cp "$data/van.car" "$work/model.car"
poke "$work/model.car" "$(u32 "$work/model.car" 104)" 0x58  # the model's identifier: "XS3D000000"
expect_bad "$work/model.car" "Error!: Not a valid MS3D file!"

cp "$data/racer.car" "$work/paint.car"
poke "$work/paint.car" $(($(u32 "$work/paint.car" 120) + 2)) 3  # first paint job: TGA image type 3
expect_bad "$work/paint.car" "Invalid Image: TGA file be type 2 or type 10 "

head -c 5000 "$data/b1.mrw" >"$work/b1.mrw"
expect_bad "$work/b1.mrw" "runs without it"

# One bad pack among good ones still fails the run.
status=0
"$skidpack" check "$data/saloon.car" "$work/truncated.car" >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "a bad pack among good ones exited with $status"

# list shows the header; extract and build make the very same pack again.
"$skidpack" list "$data/taxi.car" | tee "$work/list.txt"
grep -q '^name: Taxi$' "$work/list.txt" || fail "list shows no name"
for pack in saloon.car b1.mrw; do
  "$skidpack" extract "$data/$pack" "$work/parts-$pack" >"$work/extract.txt"
  rebuild=$(tail -n 1 "$work/extract.txt" | sed "s|OUT\.car|$work/again-$pack|; s|OUT\.mrw|$work/again-$pack|; s|^ *skidpack|\"$skidpack\"|")
  eval "$rebuild" >/dev/null
  cmp "$data/$pack" "$work/again-$pack" || fail "$pack built again differs"
done
echo "skidpack: all checks passed"
