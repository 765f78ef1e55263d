#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# A handful of fixed-seed headless runs, compared byte for byte with the hashes
# recorded in tests/fingerprints/render_runs.sha256: the car trace, the camera
# trace, every written frame and the contact sheet. A change meant to keep behaviour must leave
# them all as they are; a change meant to alter the picture or the simulation
# records new ones with
#   SKID_UPDATE_FINGERPRINTS=1 ctest -R render_fingerprints
# and says why in its commit.
set -euo pipefail
recorded="$SKID_SOURCE_DIR/tests/fingerprints/render_runs.sha256"
data="$SKID_BUILD_DIR/data/"
[ -f "$data/b1.mrw" ] || { echo "skipped: no default data folder in this build"; exit 77; }

# llvmpipe gives the same pixels for any thread count, but its code follows the
# processor's vector width: fix it so that every machine of this kind agrees.
export GALLIUM_DRIVER=llvmpipe LP_NATIVE_VECTOR_WIDTH=128
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name, then the run's own options. 50 seconds at 10 frames a second see the
# top view and, with these seeds, a different camera shot in every run.
picture="$SKID_SOURCE_DIR/resources/bitmaps/109_product.bmp"
runs=(
  "cars5-sky-tiled-4x3       --seed 1 --cars 5   --sky on  --tile on  --size 320x240"
  "cars100-nosky-single-16x9 --seed 2 --cars 100 --sky off --tile off --size 320x180"
  "cars100-sky-tiled-16x9    --seed 5 --cars 100 --sky on  --tile on  --size 320x180 --skids 50"
  "picture-sky-single-4x3    --seed 6 --cars 12  --sky on  --tile off --size 256x192 --desktop $picture"
  "picture-nosky-tiled-16x9  --seed 4 --cars 5   --sky off --tile on  --size 256x144 --desktop $picture"
)
for run in "${runs[@]}"; do
  read -r name options <<<"$run"
  mkdir -p "$work/$name"
  : >"$work/$name.settings"  # an empty settings file: every value at its default
  # shellcheck disable=SC2086  # the options are words on purpose
  timeout 300 "$SKID_BIN_DIR/skidplane-render" --dt 0.1 --frames 500 --every 100 \
    --data "$data" --settings "$work/$name.settings" $options \
    --out "$work/$name" --trace "$work/$name/cars.csv" --camera-trace "$work/$name/camera.csv" \
    --contact-sheet "$work/$name/sheet.png" \
    >"$work/$name.log" || { cat "$work/$name.log"; echo "run $name failed"; exit 1; }
done

(cd "$work" && find . -mindepth 2 -type f | sed 's|^\./||' | LC_ALL=C sort | xargs sha256sum) >"$work/now.sha256"
if [ "${SKID_UPDATE_FINGERPRINTS:-}" = 1 ]; then
  cp "$work/now.sha256" "$recorded"
  echo "recorded $(wc -l <"$recorded") hashes in $recorded"
  exit 0
fi
if ! diff -u "$recorded" "$work/now.sha256"; then
  echo "the runs above no longer give the recorded bytes"
  exit 1
fi
echo "same bytes: $(wc -l <"$recorded") files from ${#runs[@]} runs"
