#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The headless renderer writes its frames, and the same seed and frame time give
# the same bytes.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
render() {
  "$SKID_BIN_DIR/skidplane-render" --seed 42 --dt 0.05 --frames 400 --every 100 --size 320x180 \
    --out "$work/$1" --contact-sheet "$work/$1/sheet.png" >"$work/$1.log"
}
render a
render b
[ "$(ls "$work/a"/frame-*.png | wc -l)" -eq 4 ] || { echo "expected 4 frames"; exit 1; }
grep -q "Wrote 4 frames to" "$work/a.log"
for f in "$work/a"/*.png; do
  cmp "$f" "$work/b/$(basename "$f")"
done
echo "identical frames: $(ls "$work/a" | wc -l) files"
