#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Folders named relative to where the renderer is started keep naming the same
# folders: a settings file that picks random pictures from a relative folder,
# with a relative data folder on the command line, renders the folder's picture.
set -euo pipefail
render=$SKID_BIN_DIR/skidplane-render
data=$SKID_BUILD_DIR/data
[ -x "$render" ] || { echo "skipped: no skidplane-render in this build"; exit 77; }
[ -f "$data/saloon.car" ] || { echo "skipped: no generated data folder"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r "$data" "$work/data"
mkdir -p "$work/pictures"
: >"$work/empty.conf"
"$render" --frames 1 --size 32x32 --data "$data" --settings "$work/empty.conf" --background grab --no-sky \
  --out "$work/made" --quiet >/dev/null
cp "$work/made/frame-000000.png" "$work/pictures/only.png"
printf 'BGType = 2\nBGPath = "pictures"\n' >"$work/random.conf"

cd "$work"
status=0
env -u XDG_CURRENT_DESKTOP -u GSETTINGS_SCHEMA_DIR XDG_DATA_DIRS="$work/no-data" HOME="$work" \
  XDG_CONFIG_HOME="$work/.config" GSETTINGS_BACKEND=memory \
  timeout 300 "$render" --settings random.conf --data data/ --frames 1 --size 160x90 --out frames --quiet \
  >/dev/null 2>"$work/render.log" || status=$?
if [ "$status" -ne 0 ] || [ ! -f frames/frame-000000.png ]; then
  echo "FAILED: with a relative data folder the renderer exited $status"; cat "$work/render.log"; exit 1
fi
if [ -s "$work/render.log" ]; then
  echo "FAILED: a message:"; cat "$work/render.log"; exit 1
fi
echo "ok: random pictures of a relative folder, data from a relative folder"
