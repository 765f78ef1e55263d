# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The fixed-seed headless runs whose bytes tests/fingerprints/ records. Source it
# with SKID_SOURCE_DIR, SKID_BUILD_DIR and SKID_BIN_DIR set; it starts nothing by
# itself.

skid_fingerprint_data="$SKID_BUILD_DIR/data/"

# llvmpipe gives the same pixels for any thread count, but its code follows the
# processor's vector width: fix it so that every machine of this kind agrees.
export GALLIUM_DRIVER=llvmpipe LP_NATIVE_VECTOR_WIDTH=128

# name, then the run's own options. 50 seconds at 10 frames a second see the
# top view and, with these seeds, a different camera shot in every run.
skid_fingerprint_picture="$SKID_SOURCE_DIR/resources/bitmaps/109_product.bmp"
skid_fingerprint_runs=(
  "cars5-sky-tiled-4x3       --seed 1 --cars 5   --sky on  --tile on  --size 320x240"
  "cars100-nosky-single-16x9 --seed 2 --cars 100 --sky off --tile off --size 320x180"
  "cars100-sky-tiled-16x9    --seed 5 --cars 100 --sky on  --tile on  --size 320x180 --skids 50"
  "picture-sky-single-4x3    --seed 6 --cars 12  --sky on  --tile off --size 256x192 --desktop $skid_fingerprint_picture"
  "picture-nosky-tiled-16x9  --seed 4 --cars 5   --sky off --tile on  --size 256x144 --desktop $skid_fingerprint_picture"
)

# skid_render_fingerprint_runs WORK: every run into WORK/<name>/ (its frames, the
# car and camera traces, the contact sheet); skips (77) without the default data
# folder, fails with the run's log when a run fails.
skid_render_fingerprint_runs() {
  local work=$1 run name options
  [ -f "$skid_fingerprint_data/b1.mrw" ] || { echo "skipped: no default data folder in this build"; exit 77; }
  for run in "${skid_fingerprint_runs[@]}"; do
    read -r name options <<<"$run"
    mkdir -p "$work/$name"
    : >"$work/$name.settings"  # an empty settings file: every value at its default
    # shellcheck disable=SC2086  # the options are words on purpose
    timeout 300 "$SKID_BIN_DIR/skidplane-render" --dt 0.1 --frames 500 --every 100 \
      --data "$skid_fingerprint_data" --settings "$work/$name.settings" $options \
      --out "$work/$name" --trace "$work/$name/cars.csv" --camera-trace "$work/$name/camera.csv" \
      --contact-sheet "$work/$name/sheet.png" \
      >"$work/$name.log" || { cat "$work/$name.log"; echo "run $name failed"; exit 1; }
  done
}
