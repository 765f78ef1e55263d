#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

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
skidpack=$(realpath "$skidpack")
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

# A sky whose model is damaged ends the saver; check says so, and the saver agrees.
mkdir "$work/sky-data"
cp "$data/saloon.car" "$data/b1.mrw" "$work/sky-data/"
poke "$work/sky-data/b1.mrw" "$(u32 "$work/sky-data/b1.mrw" $(($(u32 "$work/sky-data/b1.mrw" 20) + 4)))" 0x58  # the model: "XS3D000000"
expect_bad "$work/sky-data/b1.mrw" "the saver ends on this sky pack"
grep -qF "Error!: Not a valid MS3D file!" "$work/out.txt" || fail "the sky's message is missing"
status=0
timeout 60 "$bin/skidplane-render" --seed 1 --frames 3 --size 64x48 --out "$work/sky-run" --data "$work/sky-data" \
  >/dev/null 2>"$work/sky-run.txt" || status=$?
[ "$status" -ne 0 ] && grep -qF "Not a valid MS3D file!" "$work/sky-run.txt" || fail "the saver ran on the damaged sky"

# A pipe named like a pack is refused unread, never waited on.
mkfifo "$work/pipe.car"
status=0
timeout 20 "$skidpack" check "$work/pipe.car" >"$work/out.txt" || status=$?
[ "$status" -eq 1 ] && grep -qF "not a regular file" "$work/out.txt" || fail "check of a pipe: $status"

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
# extract never writes through a link already in its folder.
mkdir "$work/trap"
echo "keep me" >"$work/victim"
ln -s "$work/victim" "$work/trap/model.ms3d"
status=0
"$skidpack" extract "$data/saloon.car" "$work/trap" >/dev/null 2>"$work/err.txt" || status=$?
[ "$status" -eq 1 ] && grep -qF "is in the way" "$work/err.txt" || fail "extract through a link: $status"
[ "$(cat "$work/victim")" = "keep me" ] || fail "extract wrote through a link"

# A name made to run when the printed command is pasted stays a name.
"$skidpack" extract "$data/saloon.car" "$work/named" >"$work/extract.txt"
model=$(grep -m1 'model.ms3d$' "$work/extract.txt")
"$skidpack" build car "$work/hostile.car" --model "$model" --name "it's \$(touch pwned) \`touch pwned\`" \
  "$work/named/texture1.tga" >/dev/null
"$skidpack" extract "$work/hostile.car" "$work/hostile" >"$work/extract.txt"
rebuild=$(tail -n 1 "$work/extract.txt" | sed "s|OUT\.car|$work/again-hostile.car|; s|^ *skidpack|\"$skidpack\"|")
(cd "$work" && eval "$rebuild") >/dev/null
[ ! -e "$work/pwned" ] || fail "pasting the rebuild command ran the pack's name"
cmp "$work/hostile.car" "$work/again-hostile.car" || fail "the hostile name did not come back as it was"
# A name with control characters (clear the screen, set the title) is printed
# escaped by list and extract, and comes back whole from the pasted command.
"$skidpack" build car "$work/controls.car" --model "$model" --name $'Car\e[2J\e]0;pwned\a' \
  "$work/named/texture1.tga" >/dev/null
"$skidpack" list "$work/controls.car" >"$work/list.txt"
grep -qF 'name: Car\x1B[2J\x1B]0;pwned\x07' "$work/list.txt" || fail "list: $(grep name: "$work/list.txt")"
"$skidpack" extract "$work/controls.car" "$work/controls" >"$work/extract.txt"
! grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$work/list.txt" "$work/extract.txt" || fail "a control character was printed raw"
rebuild=$(tail -n 1 "$work/extract.txt" | sed "s|OUT\.car|$work/again-controls.car|; s|^ *skidpack|\"$skidpack\"|")
(cd "$work" && eval "$rebuild") >/dev/null
cmp "$work/controls.car" "$work/again-controls.car" || fail "the name with control characters did not come back"

# build never writes over one of its inputs, never waits on a pipe, writes "-"
# to standard output, and says why a write failed.
cp "$model" "$work/input.ms3d"
expect_refused() {  # expect_refused WHAT MESSAGE OUTPUT
  local status=0
  timeout 20 "$skidpack" build car "$3" --model "$work/input.ms3d" --name X "$work/named/texture1.tga" \
    >/dev/null 2>"$work/err.txt" || status=$?
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && grep -qF -- "$2" "$work/err.txt" || fail "$1: $status $(cat "$work/err.txt")"
  cmp -s "$work/input.ms3d" "$model" || fail "$1: the input changed"
  echo "$1: $(cat "$work/err.txt")"
}
expect_refused "output is the model" "is the same file as --model $work/input.ms3d" "$work/input.ms3d"
ln -s input.ms3d "$work/link-to-input.car"
expect_refused "output links to the model" "is the same file as --model" "$work/link-to-input.car"
mkfifo "$work/out-pipe.car"
expect_refused "output is a pipe" "is not a regular file" "$work/out-pipe.car"
expect_refused "output folder is missing" "cannot write $work/no/such.car: No such file or directory" "$work/no/such.car"
"$skidpack" build car - --model "$model" --name $'Car\e[2J\e]0;pwned\a' "$work/named/texture1.tga" >"$work/stdout.car"
cmp "$work/stdout.car" "$work/controls.car" || fail "the pack on standard output differs"
[ ! -e ./- ] && [ ! -e "$work/-" ] || fail "build - wrote a file named -"

# Without its OpenGL helper skidpack still lists packs, and says why it cannot
# check one instead of passing it.
mkdir "$work/alone"
cp "$skidpack" "$work/alone/skidpack"
PATH="$work/alone" "$work/alone/skidpack" list "$data/saloon.car" >/dev/null || fail "list needs the helper"
status=0
PATH="$work/alone" "$work/alone/skidpack" check "$data/saloon.car" >/dev/null 2>"$work/err.txt" || status=$?
[ "$status" -eq 1 ] && grep -qF "cannot start skidpack-gl" "$work/err.txt" || fail "check without its helper: $status"
echo "skidpack: all checks passed"
