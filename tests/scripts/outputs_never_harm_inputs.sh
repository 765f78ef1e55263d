#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# What the programs write never harms what they read or what the user keeps: an
# output that is an input (through a link or a hard link) or another output is
# refused before anything is written; a link planted in an output folder is "in
# the way"; a stop signal takes away the partial file and a KILL's leftover goes
# on the next run; a pipe takes an animation; skidpack refuses broken packs alike
# in list, check and extract; and every failed save says why. Each row prints the
# command, its exit status and its message, and every input is compared byte for
# byte afterwards. The rows for a file in a group its owner is not in run as the
# unprivileged user skidtest, made here where missing.
set -euo pipefail
bin=${SKID_BIN_DIR:-build/bin}
render=$bin/skidplane-render
skidpack=$bin/skidpack
save=$bin/skidplane-save-settings
data=$bin/../data
for program in "$render" "$skidpack" "$save"; do
  [ -x "$program" ] || { echo "skip: $program was not built"; exit 77; }
done
[ -f "$data/taxi.car" ] || { echo "skip: no data folder at $data"; exit 77; }
command -v webpmux >/dev/null || { echo "skip: webpmux is missing (scripts/setup.sh --tests installs it)"; exit 77; }
source "${SKID_SOURCE_DIR:-.}/tests/support/writers.bash"
small=(--seed 5 --frames 2 --every 1 --size 64x36 --quiet)

# The inputs every row must leave as they are.
mkdir inputs
printf '[Settings]\nNumCars=3\n' >inputs/set.conf
"$render" "${small[@]}" --out inputs/made >/dev/null
cp inputs/made/frame-000000.png inputs/desk.png
rm -r inputs/made
cp "$data/taxi.car" inputs/taxi.car
fingerprint() { find "$work/inputs" "$@" -type f -print0 | sort -z | xargs -0 sha256sum; }
fingerprint >sums.before

# row ITEM STATUS MESSAGE COMMAND...: the command exits STATUS and says MESSAGE on
# standard error, and no input changed.
row() {
  local item=$1 want=$2 message=$3 status=0
  shift 3
  timeout 60 "$@" >row.out 2>row.err || status=$?
  [ "$status" -eq "$want" ] || { cat row.err; fail "$item: $* exited $status, not $want"; }
  grep -qF -- "$message" row.err row.out || { cat row.err; fail "$item: no \"$message\""; }
  fingerprint | cmp -s - sums.before || fail "$item: an input changed"
  printf '%-4s | %s | exit %s | %s\n' "$item" "${*#"$bin/"}" "$status" "$(grep -hF -- "$message" row.err row.out | head -1)"
}

# 1. An output is never an input, through a link or a hard link.
ln -s inputs/desk.png desklink.webp
ln inputs/set.conf hardset.csv
row 1 2 "is the same file as --settings" "$render" "${small[@]}" --out fr1 --settings inputs/set.conf --trace inputs/set.conf
row 1 2 "is the same file as --desktop" "$render" "${small[@]}" --out fr1 --desktop inputs/desk.png \
  --contact-sheet inputs/desk.png
row 1 2 "is the same file as --desktop" "$render" "${small[@]}" --out fr1 --desktop inputs/desk.png \
  --animation desklink.webp
row 1 2 "is the same file as --settings" "$render" "${small[@]}" --out fr1 --settings inputs/set.conf \
  --camera-trace hardset.csv
mkdir -p frames-in
ln inputs/desk.png frames-in/frame-000001.png
row 1 2 "is the same file as --desktop" "$render" "${small[@]}" --out frames-in --desktop inputs/desk.png
[ ! -e fr1 ] || fail "a refused render made its folder"
# 2. No two outputs are one file, also where neither is there yet.
ln -s same.mp4 same.webp
row 2 2 "are the same file" "$render" "${small[@]}" --out fr2 --video same.mp4 --trace same.mp4
row 2 2 "are the same file" "$render" "${small[@]}" --out fr2 --video same.mp4 --animation same.webp
row 2 2 "are the same file" "$render" "${small[@]}" --out fr2 --trace fr2/frame-000001.png
[ ! -e same.mp4 ] && [ ! -e fr2 ] || fail "a refused render wrote"
# 3. skidpack extract never writes over the pack it reads.
"$skidpack" extract inputs/taxi.car parts >parts.txt
texture=$(sed -n 's|^parts/\(texture1\.[a-z]*\)$|\1|p' parts.txt)
mkdir x y
ln inputs/taxi.car x/model.ms3d
ln inputs/taxi.car "y/$texture"
row 3 2 "is the same file as FILE" "$skidpack" extract x/model.ms3d x
row 3 2 "is the same file as FILE" "$skidpack" extract "y/$texture" y
row 3 2 "is the same file as --model" "$skidpack" build car x/model.ms3d --model x/model.ms3d --name X \
  "parts/$texture"
[ "$(ls y)" = "$texture" ] || fail "extract wrote beside its pack: $(ls y)"
# 4. A link planted in an output folder is in the way.
echo "the user's own file" >afile
cp afile afile.copy
mkdir planted
ln -s "$work/afile" planted/frame-000000.png
row 4 1 "in the way" "$render" "${small[@]}" --out planted
mkdir trap
ln -s "$work/afile" "trap/$texture"
row 4 1 "in the way" "$skidpack" extract inputs/taxi.car trap
[ "$(ls trap)" = "$texture" ] || fail "extract wrote beside the planted link: $(ls trap)"
cmp afile afile.copy || fail "the planted link's target changed"
[ "$(ls planted)" = frame-000000.png ] || fail "the render wrote beside the planted link"

# 7. and 8. Broken packs: none is fine, none is taken apart.
python3 - <<'EOF'
import struct
def car(count, table_offset, tail=b""):
    body = bytearray(100) + tail
    name = b"Broken"
    body[0:len(name)] = name
    body[40:44] = b"CARS"
    struct.pack_into("<III", body, 52, count, 0, table_offset)
    struct.pack_into("<I", body, 56, ~len(body) & 0xFFFFFFFF)
    return bytes(body)
# 200000 entries whose table fits the file: each claims the whole file.
table = b"".join(struct.pack("<IIII", 16, 100, 1, 0) for _ in range(200000))
open("inputs/many.car", "wb").write(car(200000, 100, table))
open("inputs/empty.car", "wb").write(car(0, 100))
sky = bytearray(24)
sky[0:4] = b"MRWF"
struct.pack_into("<III", sky, 12, 3, ~24 & 0xFFFFFFFF, 4000)
open("inputs/impossible.mrw", "wb").write(bytes(sky))
EOF
fingerprint >sums.before
row 7 1 "was not extracted: the saver refuses it" "$skidpack" extract inputs/many.car many
[ ! -e many ] || fail "extract made a folder for a pack it refuses"
for command in list check extract; do
  target=()
  [ "$command" = extract ] && target=(broken)
  row 8 1 "it has 0 entries" "$skidpack" "$command" inputs/empty.car "${target[@]}"
  row 8 1 "its table claims 3 entries, but the file holds none" "$skidpack" "$command" inputs/impossible.mrw \
    "${target[@]}"
done
[ ! -e broken ] || fail "extract made a folder for a broken pack"

# 5. A stop signal takes the partial file away; a KILL leaves it for the next run.
partials() { find "$work/sig" -name '.skidplane-partial-*' | wc -l; }
for output in "--video sig/run.mp4" "--video sig/run.webm" "--animation sig/run.webp" "--trace sig/run.csv"; do
  for signal in INT TERM HUP; do
    rm -rf sig && mkdir sig
    # A background job of a script starts with INT ignored, which the run keeps.
    # shellcheck disable=SC2086 # the option and its value are two words
    env --default-signal=INT "$render" --seed 5 --frames 100000 --every 100000 --size 320x180 --quiet --out sig $output \
      >/dev/null 2>sig.err &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 200); do [ "$(partials)" -gt 0 ] && break; sleep 0.1; done
    [ "$(partials)" -gt 0 ] || fail "$output: no partial file appeared"
    # At once: a partial file is known to the signals before it shows in the folder.
    kill -s "$signal" "$pid"
    status=0
    timeout 20 tail --pid="$pid" -f /dev/null || fail "$output: SIG$signal did not end the run"
    wait "$pid" || status=$?
    want=$((128 + $(kill -l "$signal")))
    [ "$status" -eq "$want" ] || fail "$output: SIG$signal ended it with $status, not $want"
    [ "$(partials)" -eq 0 ] || fail "$output: SIG$signal left $(find sig -name '.skidplane-partial-*')"
  done
  printf '%-4s | skidplane-render ... %s, then INT, TERM, HUP | exit 130, 143, 129 | no partial file left\n' 5 "$output"
done
rm -rf sig && mkdir sig
"$render" --seed 5 --frames 100000 --every 100000 --size 320x180 --quiet --out sig --video sig/run.mp4 &
pid=$!
for _ in $(seq 200); do [ "$(partials)" -gt 0 ] && break; sleep 0.1; done
kill -s KILL "$pid"
wait "$pid" || true
leftover=$(find sig -name '.skidplane-partial-run.mp4.*')
[ -n "$leftover" ] || fail "KILL left no partial file to clean up"
"$render" "${small[@]}" --out sig --video sig/run.mp4 >/dev/null
[ -e "$leftover" ] || fail "a fresh partial file went at once"
touch -d '11 minutes ago' "$leftover"
"$render" "${small[@]}" --out sig --video sig/run.mp4 >/dev/null
[ ! -e "$leftover" ] || fail "the next run left $leftover"
printf '%-4s | KILL, then skidplane-render ... --video sig/run.mp4 | exit 0 | the 11-minute-old partial file is gone\n' 5

# 6. A pipe takes an animation: its reader gets the very animated WebP a file gets.
animate=(--seed 5 --frames 60 --every 60 --size 64x36 --quiet --out fifo)
"$render" "${animate[@]}" --animation into-file.webp >/dev/null
mkfifo pipe.webp
timeout 60 cat pipe.webp >from-pipe.webp &
reader=$!
row 6 0 "Animation:" "$render" "${animate[@]}" --animation pipe.webp
wait "$reader" || fail "the pipe's reader got nothing"
webpmux -info from-pipe.webp | grep -q "Features present: animation" || fail "the pipe's WebP is no animation"
cmp from-pipe.webp into-file.webp || fail "the pipe's animation differs from the file's"

# 10. A hard-linked output is replaced, and the other name keeps the old file.
"$render" "${small[@]}" --seed 6 --out fr10 --trace trace.csv >/dev/null
cp trace.csv kept.csv
ln trace.csv other-name.csv
row 10 0 "had 2 hard links, and the other names keep the old content" "$render" "${small[@]}" --out fr10 \
  --trace trace.csv
cmp -s other-name.csv kept.csv || fail "the other name changed"
head -1 trace.csv | grep -q '^frame,' || fail "the trace was not written"

# 11. A failed save says why, beside "Unable to save settings!".
mkdir -p cfg/Mirthwerk
for kind in folder pipe null full; do
  rm -rf cfg/Mirthwerk/Skidplane.conf
  case $kind in
    folder) mkdir cfg/Mirthwerk/Skidplane.conf; why="it is a folder" ;;
    pipe) mkfifo cfg/Mirthwerk/Skidplane.conf; why="it is a pipe (FIFO)" ;;
    null) ln -s /dev/null cfg/Mirthwerk/Skidplane.conf; why="it is a device" ;;
    full) ln -s /dev/full cfg/Mirthwerk/Skidplane.conf; why="it is a device" ;;
  esac
  row 11 1 "$why" env XDG_CONFIG_HOME="$work/cfg" "$save" 5
  grep -qF "Unable to save settings!" row.err || fail "11 $kind: the save's own message is gone"
done

# 13. A file of the user's own in a group they are not in is written; another
# user's file stays refused. Run as an unprivileged user.
if [ "$(id -u)" -ne 0 ]; then
  echo "13   | skipped: making a file of another group needs root"
else
  id skidtest >/dev/null 2>&1 || useradd -m skidtest 2>/dev/null || id skidtest >/dev/null
  chmod 755 "$work"
  mkdir -m 755 user user/bin
  cp "$save" user/bin/
  home=$work/user/home
  mkdir -p "$home/.config/Mirthwerk"
  printf '[Settings]\nNumCars=3\n' >"$home/.config/Mirthwerk/Skidplane.conf"
  chmod 640 "$home/.config/Mirthwerk/Skidplane.conf"
  chown -R skidtest "$home"  # the group stays root's, as after a sudo cp and chown
  as_user=(runuser -u skidtest -- env HOME="$home" XDG_CONFIG_HOME="$home/.config")
  row 13 0 "now has the group $(id -gn skidtest), as its group root could not be kept" "${as_user[@]}" \
    "$work/user/bin/skidplane-save-settings" 7
  settings=$home/.config/Mirthwerk/Skidplane.conf
  grep -q '^NumCars=7$' "$settings" || fail "13: the settings were not written: $(cat "$settings")"
  [ "$(stat -c '%U %G %a' "$settings")" = "skidtest $(id -gn skidtest) 600" ] ||
    fail "13: the file is $(stat -c '%U %G %a' "$settings")"
  chmod 644 "$settings"
  chown root "$settings"
  cp "$settings" settings.before
  row 13 1 "it is root's file and this runs as skidtest" "${as_user[@]}" "$work/user/bin/skidplane-save-settings" 8
  cmp "$settings" settings.before || fail "13: another user's file changed"
fi
echo "outputs never harm inputs: all rows passed"
