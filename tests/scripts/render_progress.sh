#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# On a terminal, skidplane-render and skidpack build keep one status line on
# standard error that they rewrite as they go, and end with their summary; without
# a terminal, or with --quiet, there is no progress at all.
set -euo pipefail
bin=${SKID_BIN_DIR:-build/bin}
command -v script >/dev/null || { echo "skip: script (util-linux) is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
render=("$bin/skidplane-render" --seed 5 --frames 90 --size 320x180 --every 90 --out "$work/frames")

# Under a pseudo-terminal: the line is rewritten in place, frame counts rising to
# the total, with the rate, then cleared for the summary.
script -qec "${render[*]@Q}" /dev/null >"$work/tty.log"
tr '\r' '\n' <"$work/tty.log" | grep -o '[0-9]*/90 frames  [0-9.]* frames/s' >"$work/lines" || true
[ "$(sort -u "$work/lines" | wc -l)" -ge 2 ] || fail "the status line was not updated: $(cat -v "$work/tty.log")"
grep -q '^90/90 frames' "$work/lines" || fail "the status line never reached 90/90"
grep -q 'left' "$work/tty.log" || fail "the status line never told the time left"
grep -q 'Wrote 1 frames to' "$work/tty.log" || fail "no summary after the status line"

# --quiet on a terminal, and standard error into a file: the summary only.
script -qec "${render[*]@Q} --quiet" /dev/null >"$work/quiet.log"
! grep -q 'frames/s' "$work/quiet.log" || fail "--quiet still shows progress"
"${render[@]}" >"$work/out.log" 2>"$work/err.log"
[ ! -s "$work/err.log" ] || fail "progress went into a file: $(cat -v "$work/err.log")"
grep -q 'Wrote 1 frames to' "$work/out.log" || fail "no summary without a terminal"

# skidpack build over many pictures shows the same kind of line.
printf 'x' >"$work/model.ms3d"
for i in $(seq 300); do cp "$work/model.ms3d" "$work/pic$i.bmp"; done
script -qec "${bin@Q}/skidpack build sky ${work@Q}/sky.mrw --model ${work@Q}/model.ms3d ${work@Q}/pic*.bmp" /dev/null \
  >"$work/pack.log" || true
grep -q '301/301 files' "$work/pack.log" || fail "skidpack build showed no progress: $(cat -v "$work/pack.log")"
"$bin/skidpack" build sky "$work/sky2.mrw" --model "$work/model.ms3d" "$work"/pic*.bmp >/dev/null 2>"$work/pack-err.log" || true
! grep -q 'files/s' "$work/pack-err.log" || fail "skidpack build showed progress without a terminal"
echo "progress on terminals only"
