#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# A video that outgrows its disk ends the run with the system's reason and exit
# status 1, and leaves nothing under the video's name, nor a temporary file.
set -euo pipefail
render=${SKID_BIN_DIR:-build/bin}/skidplane-render
[ "$(id -u)" -eq 0 ] || { echo "skip: mounting the small tmpfs that plays the full disk needs root"; exit 77; }
work=$(mktemp -d)
disk="$work/disk"
mkdir "$disk"
cleanup() {
  umount "$disk" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mount -t tmpfs -o size=64k tmpfs "$disk" || { echo "skip: this machine refuses to mount a tmpfs"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
# Filled to the last byte by a file of the test's own.
cat /dev/zero >"$disk/filler" 2>/dev/null || true

for output in "--video $disk/run.mp4" "--video $disk/run.webm" "--animation $disk/run.webp"; do
  status=0
  # shellcheck disable=SC2086 # the option and its value are two words
  "$render" --seed 5 --frames 90 --size 320x180 --every 90 --out "$work/frames" $output \
    >"$work/out.log" 2>"$work/err.log" || status=$?
  [ "$status" -eq 1 ] || fail "$output into a full disk exits $status, not 1"
  grep -q "No space left on device" "$work/err.log" || fail "$output: no reason given: $(cat "$work/err.log")"
  [ "$(ls -A "$disk")" = filler ] || fail "$output left files on the full disk: $(ls -A "$disk")"
  echo "$output: $(cat "$work/err.log")"
done
