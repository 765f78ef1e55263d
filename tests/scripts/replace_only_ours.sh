#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Every program that writes replaces only what is provably its own, or what the
# user asked for with --overwrite, and never a file the run reads, however the
# path leads there. One row a case: the command, its exit status and message,
# and afterwards every file the user had, byte for byte, with its mode, owner,
# ACL and extended attributes. Then the race: 50 rounds of an output folder
# swapped for a link while frames are written, with no write outside it and no
# leftover.
set -euo pipefail
bin=${SKID_BIN_DIR:-build/bin}
render=$bin/skidplane-render
skidpack=$bin/skidpack
saver=$bin/skidplane
save=$bin/skidplane-save-settings
data=$bin/../data
for program in "$render" "$skidpack" "$saver" "$save"; do
  [ -x "$program" ] || { echo "skip: $program was not built"; exit 77; }
done
[ -f "$data/taxi.car" ] || { echo "skip: no data folder at $data"; exit 77; }
for tool in setfacl getfacl setfattr getfattr python3; do
  command -v "$tool" >/dev/null || { echo "skip: $tool is missing (scripts/setup.sh --tests installs it)"; exit 77; }
done
source "${SKID_SOURCE_DIR:-.}/tests/support/writers.bash"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/cache LC_ALL=C
# A random background falls back to the wallpaper, which GSettings is asked for.
export GSETTINGS_BACKEND=memory
unset XDG_CURRENT_DESKTOP XDG_DATA_DIRS GSETTINGS_SCHEMA_DIR
small=(--seed 5 --frames 2 --every 1 --size 64x36 --quiet)

# What the user has: stored settings, a data folder, a picture folder, work of
# their own. Everything under home/ and user/ is compared after every row.
settings=$XDG_CONFIG_HOME/Mirthwerk/Skidplane.conf
mkdir -p "$(dirname "$settings")" user
printf 'NumCars = 3\n' >"$settings"
cp -r "$data" user/data
mkdir user/pictures
"$render" "${small[@]}" --out made >/dev/null
# A picture of the user's: a PNG without our Software text.
python3 - made/frame-000000.png user/pictures/holiday.png <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
out, at = data[:8], 8
while at < len(data):
    (length,) = struct.unpack(">I", data[at:at + 4])
    chunk = data[at:at + 12 + length]
    if chunk[4:8] != b"tEXt":
        out += chunk
    at += 12 + length
open(sys.argv[2], "wb").write(out)
EOF
rm -r made
printf 'the user'"'"'s own notes\n' >user/notes.csv
state() {
  (find "$work/home" "$work/user" -type f -print0 | sort -z | xargs -0 sha256sum
    find "$work/home" "$work/user" -printf '%p %y %m %u %g %l\n' | sort
    getfacl -R -c -p "$work/home" "$work/user" 2>/dev/null
    getfattr -R -d -m '^user\.' "$work/home" "$work/user" 2>/dev/null) || true
}
remember() { state >state.before; }
remember

# row ITEM STATUS MESSAGE COMMAND...: the command exits STATUS and says MESSAGE,
# and nothing the user had changed (unless replaced=1, for a row of --overwrite).
row() {
  local item=$1 want=$2 message=$3 status=0
  shift 3
  timeout 120 "$@" >row.out 2>row.err || status=$?
  [ "$status" -eq "$want" ] || { cat row.err row.out; fail "$item: $* exited $status, not $want"; }
  grep -qF -- "$message" row.err row.out || { cat row.err row.out; fail "$item: no \"$message\""; }
  [ "${replaced:-0}" = 1 ] || state | cmp -s - state.before ||
    { state | diff state.before - | head; fail "$item: a file of the user's changed"; }
  printf '%-4s | %s | exit %s | %s\n' "$item" "${*//"$bin/"/}" "$status" \
    "$(grep -hF -- "$message" row.err row.out | head -1 | cut -c1-150)"
}

# 1. What the run reads without being told is an input, with --overwrite too.
row 1 2 "is the same file as the stored settings" "$render" "${small[@]}" --out o1 --trace "$settings"
row 1 2 "is the same file as the stored settings" "$render" "${small[@]}" --out o1 --trace "$settings" --overwrite
row 1 2 "is the same file as the data folder's pack" "$render" "${small[@]}" --out o1 --data user/data \
  --contact-sheet user/data/taxi.car
row 1 2 "is the same file as the data folder's pack" "$render" "${small[@]}" --out o1 --data user/data \
  --camera-trace user/data/b1.mrw --overwrite
row 1 2 "is the same file as the image folder's picture" "$render" "${small[@]}" --out o1 --background random \
  --image-folder user/pictures --contact-sheet user/pictures/holiday.png --overwrite
row 1 2 "which the run takes its random picture from" "$render" "${small[@]}" --background random \
  --image-folder user/pictures --out user/pictures
row 1 2 "which the run takes its random picture from" "$render" "${small[@]}" --out o1 --background random \
  --image-folder user/pictures --contact-sheet user/pictures/sheet.png
# The wallpaper, as GNOME's settings name it (kept in a key file for the run).
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
printf "[org/gnome/desktop/background]\npicture-uri='file://%s'\n" "$work/user/pictures/holiday.png" \
  >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
remember
if gsettings list-keys org.gnome.desktop.background >/dev/null 2>&1; then
  row 1 2 "is the same file as the wallpaper" env XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile \
    "$render" "${small[@]}" --out o1 --background wallpaper --contact-sheet user/pictures/holiday.png --overwrite
else
  echo "1    | skipped: GNOME's background settings are not installed"
fi
[ ! -e o1 ] || fail "1: a refused render made its folder"

# 2. Paths are compared as the kernel sees them: ".." after a link is where the
# link leads.
mkdir -p user/real/sub
ln -s "$work/user/real/sub" user/lnk
remember
row 2 2 "are the same file" "$render" "${small[@]}" --out o2 --trace user/lnk/../t.csv --camera-trace user/real/t.csv
row 2 2 "are the same file" "$render" "${small[@]}" --out user/lnk/.. --trace user/real/frame-000000.png
[ ! -e user/real/t.csv ] && [ ! -e user/real/frame-000000.png ] || fail "2: a refused render wrote"

# 3. A slip on skidpack's command line: the output name forgotten.
cp user/data/taxi.car user/a.car
cp user/data/saloon.car user/b.car 2>/dev/null || cp user/data/taxi.car user/b.car
remember
row 3 2 "OUT.png user/a.car is there already and was not written by this program: give --overwrite" \
  "$skidpack" preview user/a.car user/b.car

# 4. skidpack extract: a file the user made stays; one that cannot be replaced
# stops the run before anything is written; a folder of our own extraction is
# extracted into again.
"$skidpack" extract user/a.car user/parts >/dev/null
printf 'hours of work\n' >user/parts/model.ms3d
remember
row 4 2 "user/parts/model.ms3d is there already and was not written by this program: give --overwrite" \
  "$skidpack" extract user/a.car user/parts
mkdir user/half
"$skidpack" extract user/a.car user/half >/dev/null
rm user/half/model.ms3d user/half/texture1.*
chmod 444 user/half/texture2.*
remember
row 4 1 "it is read-only, mode 0444; nothing was written" "$skidpack" extract user/a.car user/half
[ ! -e user/half/model.ms3d ] || fail "4: extract wrote model.ms3d before it failed"
"$skidpack" extract user/a.car ours >/dev/null
row 4 0 "to build it again" "$skidpack" extract user/a.car ours
replaced=1 row 4 0 "to build it again" "$skidpack" extract user/a.car user/parts --overwrite
cmp -s user/parts/model.ms3d ours/model.ms3d || fail "4: --overwrite did not replace the model"
remember

# 5. skidpack build never puts a pack the saver would refuse over a working one,
# and replaces only a pack it built.
printf 'not a model\n' >user/broken.ms3d
cp user/a.car user/working.car
remember
row 5 1 "the saver would refuse the new pack, so nothing was written to user/working.car" \
  "$skidpack" build car user/working.car --model user/broken.ms3d --name Broken ours/texture1.tga
# A pack made elsewhere: the same bytes without our mark.
python3 -c 'import sys; d = bytearray(open(sys.argv[1], "rb").read()); d[80:88] = bytes(8); open(sys.argv[2], "wb").write(d)' \
  user/a.car user/theirs.car
remember
row 5 2 "OUT user/theirs.car is there already and was not written by this program: give --overwrite" \
  "$skidpack" build car user/theirs.car --model ours/model.ms3d --name Mine ours/texture1.tga
replaced=1 row 5 0 "user/working.car: ok" "$skidpack" build car user/working.car --model ours/model.ms3d --name Mine \
  ours/texture1.tga
remember

# 6. Outputs that are there: ours are replaced without asking (a folder of
# earlier frames, traces, a video, an animation), anyone else's only with
# --overwrite.
ours=(--out frames --trace run.csv --camera-trace camera.csv --contact-sheet sheet.png --video run.mp4
  --animation run.webp)
"$render" "${small[@]}" "${ours[@]}" >/dev/null
row 6 0 "Wrote 2 frames" "$render" "${small[@]}" "${ours[@]}"
for output in --trace:user/notes.csv --contact-sheet:user/pictures/holiday.png --video:user/notes.mp4 \
  --animation:user/notes.webp --camera-trace:user/notes.csv; do
  [ -e "${output#*:}" ] || cp user/notes.csv "${output#*:}"
  remember
  row 6 2 "${output%%:*} $work/${output#*:} is there already and was not written by this program: give --overwrite" \
    "$render" "${small[@]}" --out o6 "${output%%:*}" "${output#*:}"
done
cp user/pictures/holiday.png frames/frame-000001.png
remember
cp frames/frame-000001.png users-frame.png
row 6 2 "frames/frame-000001.png is there already and was not written by this program" "$render" "${small[@]}" \
  --out frames
cmp -s frames/frame-000001.png users-frame.png || fail "6: the user's frame changed"
replaced=1 row 6 0 "Wrote 2 frames" "$render" "${small[@]}" --out frames --overwrite

# 7. Replacing keeps what the old file had: mode, ACL, extended attributes, line
# ends and every line the save did not change, a trailing comment too.
printf 'NumCars = 3   # three for the kids\r\n; my own comment\r\nWantSky = 1\r\n' >"$settings"
chmod 640 "$settings"
setfacl -m u:skidtest:rw,g::--- "$settings"
setfattr -n user.origin -v dotfiles "$settings"
getfacl -c -p "$settings" >acl.before
[ "$("$save" 9; echo $?)" = 0 ] || fail "7: the save failed"
getfacl -c -p "$settings" | cmp -s acl.before - || { getfacl -c "$settings"; fail "7: the ACL changed"; }
[ "$(getfattr --only-values -n user.origin "$settings" 2>/dev/null)" = dotfiles ] || fail "7: the extended attribute is gone"
head -3 "$settings" | cmp -s - <(printf 'NumCars = 9   # three for the kids\r\n; my own comment\r\nWantSky = 1\r\n') ||
  { cat -A "$settings"; fail "7: the save changed bytes it did not need to"; }
tail -n +4 "$settings" | grep -qv $'\r$' && { cat -A "$settings"; fail "7: a new line does not end in CR LF"; }
printf '7    | skidplane-save-settings 9 | exit 0 | ACL u:skidtest:rw g::---, user.origin, CR LF and the comment kept\n'
remember

# 8. Clean-up takes only what is provably a leftover of ours: a file of the
# user's whose name merely looks like one stays, however old.
printf 'the user'"'"'s backup\n' >user/.skidplane-partial-x.csv.Backup
touch -d '20 minutes ago' user/.skidplane-partial-x.csv.Backup
cp -p user/.skidplane-partial-x.csv.Backup backup.before
replaced=1 row 8 0 "Wrote 2 frames" "$render" "${small[@]}" --out o8 --trace user/x.csv
cmp -s user/.skidplane-partial-x.csv.Backup backup.before || fail "8: the user's backup was removed"
remember

# 9. Root with a user's HOME (sudo keeping it) makes nothing there.
if [ "$(id -u)" -ne 0 ]; then
  echo "9    | skipped: needs root"
else
  id skidtest >/dev/null 2>&1 || useradd -m skidtest 2>/dev/null || id skidtest >/dev/null
  mkdir user/their-home
  chown skidtest user/their-home
  remember
  as_root=(env HOME="$work/user/their-home" XDG_CONFIG_HOME=)
  row 9 1 "is skidtest's and this runs as root; run it as skidtest" "${as_root[@]}" "$saver" --add-to-xscreensaver
  row 9 1 "is skidtest's and this runs as root; run it as skidtest" "${as_root[@]}" "$save" 4
  row 9 1 "is skidtest's and this runs as root; run it as skidtest" "$render" "${small[@]}" --out user/their-home/o
  [ -z "$(ls -A user/their-home)" ] || fail "9: root made $(ls -A user/their-home)"
fi

# 10. The race: the output folder renamed away and replaced by a link to another
# folder while frames are written. Every frame lands in the folder the run
# opened, none in the other, and nothing partial is left anywhere. (A link there
# before the run starts is followed: the user named it.)
mkdir victim
during=0  # the rounds whose swap came while the run was still writing
for round in $(seq 50); do
  rm -rf race race.real
  mkdir race
  "$render" --seed "$round" --frames 60 --every 1 --size 64x36 --quiet --out race >race.out 2>&1 &
  pid=$!
  pids+=("$pid")
  # Once the run has its folder (its first frame is there), at a random moment.
  for _ in $(seq 500); do [ -e race/frame-000000.png ] && break; sleep 0.01; done
  sleep "0.0$((RANDOM % 10))"
  mv race race.real
  ln -s "$work/victim" race
  [ "$(find race.real -name 'frame-*.png' | wc -l)" -lt 60 ] && during=$((during + 1))
  wait "$pid" || { cat race.out; fail "10: round $round: the render failed"; }
  [ -z "$(ls -A victim)" ] || fail "10: round $round: $(ls -A victim) landed in the other folder"
  [ "$(find race.real -name 'frame-*.png' | wc -l)" -eq 60 ] || fail "10: round $round: frames are missing"
  [ -z "$(find race.real victim -name '.skidplane-partial-*')" ] || fail "10: round $round: a partial file was left"
  rm race
done
[ "$during" -ge 25 ] || fail "10: only $during of 50 swaps came while frames were being written"
printf '10   | 50 rounds: mv race race.real; ln -s victim race, %d of them mid-run | exit 0 | all frames in race.real, none in victim, no leftover\n' "$during"
echo "replace only ours: all rows passed"
