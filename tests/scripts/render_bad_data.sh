#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# A data folder with a damaged or hostile pack ends the run with the saver's message
# on standard error and a non-zero exit status, never a crash.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$SKID_BUILD_DIR/data"
[ -f "$data/saloon.car" ] || { echo "no generated data folder"; exit 1; }
export XDG_CONFIG_HOME="$work/config"

run_with() {  # folder, expected message
  "$SKID_BIN_DIR/skidplane-render" --data "$1" --cars 3 --frames 30 --every 30 --size 64x36 \
    --out "$work/out" 2>"$work/err.txt" >/dev/null
  local status=$?
  if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
    echo "expected a clean failure for $1, got exit $status"; cat "$work/err.txt"; exit 1
  fi
  grep -qF "$2" "$work/err.txt" || { echo "missing message '$2'"; cat "$work/err.txt"; exit 1; }
}

# A model entry overwritten with garbage, the pack's length kept valid.
mkdir -p "$work/garbled"
cp "$data/saloon.car" "$work/garbled/"
offset=$(od -An -tu4 -j 60 -N 4 "$work/garbled/saloon.car" | tr -d ' ')    # table offset
model=$(od -An -tu4 -j $((offset + 4)) -N 4 "$work/garbled/saloon.car" | tr -d ' ')
printf 'NOT A MODEL AT ALL' | dd of="$work/garbled/saloon.car" bs=1 seek="$model" conv=notrunc 2>/dev/null
run_with "$work/garbled" "Not a valid MS3D file!"

# A folder without any valid car pack.
mkdir -p "$work/empty"
head -c 50 "$data/saloon.car" >"$work/empty/broken.car"
run_with "$work/empty" "No Data Files Found!"
echo "bad data folders end the run cleanly"
