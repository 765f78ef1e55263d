#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# A handful of fixed-seed headless runs (tests/support/fingerprint_runs.bash),
# compared byte for byte with the hashes recorded in
# tests/fingerprints/render_runs.sha256: the car trace, the camera trace, every
# written frame and the contact sheet. A change meant to keep behaviour must leave
# them all as they are; a change meant to alter the picture or the simulation
# records new ones with
#   SKID_UPDATE_FINGERPRINTS=1 ctest -R render_fingerprints
# and says why in its commit.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/fingerprint_runs.bash"
recorded="$SKID_SOURCE_DIR/tests/fingerprints/render_runs.sha256"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

skid_render_fingerprint_runs "$work"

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
echo "same bytes: $(wc -l <"$recorded") files from ${#skid_fingerprint_runs[@]} runs"
