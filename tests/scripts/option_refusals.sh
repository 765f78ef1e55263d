#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# One row for each choice the programs no longer make quietly, and for each
# message that now says why: the exact command, its exit status, the message on
# standard error, and every input file byte-identical afterwards. (The memory
# refusal is tried in render_bounded_memory.sh.) Rows of a
# program this build lacks (skidplane, skidplane-settings) are skipped, saying so.
set -uo pipefail
bin=$SKID_BIN_DIR
data="$SKID_BUILD_DIR/data/"
[ -f "$data/b1.mrw" ] || { echo "skipped: no default data folder in this build"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p home folder
printf 'NumCars=3\n' >run.settings
printf 'programs: maze --root\n' >home/.xscreensaver
printf 'GIF89a' >not-a-picture.png
# A PNG cut in its pixel data, and one whose header claims 60000 x 60000 pixels.
"$bin/skidplane-render" --frames 1 --every 1 --size 64x48 --data "$data" --settings run.settings --out card >/dev/null
head -c 400 card/frame-000000.png >cut.png
{ head -c 16 card/frame-000000.png; printf '\x00\x00\xea\x60\x00\x00\xea\x60'; tail -c +25 card/frame-000000.png; } >huge.png
cp card/frame-000000.png $'esc\x1b[2J.png'
printf 'MS3D000000' >model.ms3d
inputs=(run.settings home/.xscreensaver not-a-picture.png cut.png huge.png model.ms3d $'esc\x1b[2J.png')
sha256sum "${inputs[@]}" >before.sha256

failed=0
render=("$bin/skidplane-render" --frames 2 --size 64x48 --data "$data" --settings run.settings --out frames)
# row STATUS MESSAGE COMMAND...: the command exits STATUS with MESSAGE in its
# standard error (an empty MESSAGE: standard error stays empty).
row() {
  local status=$1 message=$2
  shift 2
  local shown
  shown="$(basename "$1") $(printf '%q ' "${@:2}")"
  if [ ! -x "$1" ]; then
    echo "skipped (no $(basename "$1") in this build): $shown"
    return
  fi
  timeout 120 "$@" >out.txt 2>err.txt
  local got=$?
  local ok=1
  [ "$got" -eq "$status" ] || ok=0
  if [ -n "$message" ]; then grep -qF -- "$message" err.txt || ok=0; else [ ! -s err.txt ] || ok=0; fi
  if [ "$ok" -eq 1 ]; then
    echo "ok: $shown-> $got"
  else
    echo "FAILED: $shown-> $got, expected $status with '$message'"
    cat err.txt
    failed=1
  fi
}

# Empty names, an animation under another kind's name, shaping without an animation.
row 2 "--video needs a file name" "${render[@]}" --video ''
row 2 "--animation needs a file name" "${render[@]}" --animation ''
row 2 "--animation writes an animated WebP: its file name ends in .webp" "${render[@]}" --animation a.png
[ ! -e a.png ] || { echo "FAILED: a.png was written"; failed=1; }
row 2 "--animation-every shapes the animation: it needs --animation FILE" "${render[@]}" --animation-every 2
row 2 "--animation-size shapes the animation: it needs --animation FILE" "${render[@]}" --animation-size 32x24
row 2 "--animation-frames shapes the animation: it needs --animation FILE" "${render[@]}" --animation-frames 0-1
row 2 "--desktop needs a file name" "${render[@]}" --desktop ''
[ ! -e frames ] || { echo "FAILED: a refused run made its frames folder"; failed=1; }

# Options that contradict each other.
row 2 "--add-to-xscreensaver and --remove-from-xscreensaver cannot go together" \
  "$bin/skidplane" --add-to-xscreensaver --remove-from-xscreensaver
row 2 "--add-to-xscreensaver and --window cannot go together" "$bin/skidplane" --add-to-xscreensaver --window
row 2 "--window and --fullscreen cannot go together" "$bin/skidplane" --window --fullscreen
row 2 "--x11 and --wayland cannot go together" "$bin/skidplane" --x11 --wayland
row 2 "--root and --window-id cannot go together" "$bin/skidplane" --root --window-id 0x2a

# The picture loader's reasons.
row 1 "cannot read the picture not-a-picture.png: it is not a picture the saver reads" \
  "${render[@]}" --desktop not-a-picture.png
row 1 "cannot read the picture cut.png: it is damaged or cut short" "${render[@]}" --desktop cut.png
row 1 "cannot read the picture huge.png: it is too large: 60000 x 60000 pixels" "${render[@]}" --desktop huge.png
row 1 "cannot read the picture folder: it is not a regular file" "${render[@]}" --desktop folder
# Whether the slow picture passes the 5 s limit depends on the machine: a fast
# one decodes it in time and renders, which is right too, so that row only counts
# where the decoding really gave up.
if [ -x "$bin/skidplane-picture-fixtures" ] && "$bin/skidplane-picture-fixtures" slow slow.jpg; then
  timeout 120 "${render[@]}" --desktop slow.jpg >/dev/null 2>slow.txt && slow=0 || slow=$?
  if [ "$slow" -eq 0 ]; then
    echo "skipped: this machine decodes the slow picture within 5 s"
  elif [ "$slow" -eq 1 ] && grep -qF "cannot read the picture slow.jpg: decoding it took too long: gave up after 5 s" slow.txt; then
    echo "ok: skidplane-render --desktop slow.jpg -> 1"
  else
    echo "FAILED: skidplane-render --desktop slow.jpg -> $slow, expected 1 with the 5 s message"
    cat slow.txt
    failed=1
  fi
else
  echo "skipped (no skidplane-picture-fixtures in this build): the picture that decodes too slowly"
fi
# Control characters in a name are escaped, as skidpack prints them.
row 1 'cannot read the picture missing\x1B[2J.png: No such file or directory' \
  "${render[@]}" --desktop $'missing\x1b[2J.png'
if grep -q $'\x1b' err.txt; then echo "FAILED: an escape byte reached standard error"; failed=1; fi

# FFmpeg's own log lines stay out of standard error.
row 1 "a video's frame time is at least 1/100000 s" "${render[@]}" --dt 1e-300 --video v.mp4
if grep -q '^\[' err.txt; then echo "FAILED: a library's log line reached standard error"; failed=1; fi

# Option errors name the option, not the word after it.
row 2 "--sky takes on or off" "$bin/skidplane" --sky maybe
row 2 "--sky takes on or off" "${render[@]}" --sky maybe
row 2 "unknown option --bogus" "$bin/skidpack" build car out.car --model model.ms3d --bogus

# --help answers on standard output with status 0 in every program.
for program in skidplane skidplane-settings skidplane-render skidpack skidpack-gl; do
  row 0 "" "$bin/$program" --help
  [ ! -x "$bin/$program" ] || grep -qi "usage" out.txt || { echo "FAILED: $program --help printed no usage"; failed=1; }
done

sha256sum -c --quiet before.sha256 || { echo "FAILED: an input file changed"; failed=1; }
[ "$failed" -eq 0 ] && echo "every refusal held, and every input is byte-identical"
exit "$failed"
