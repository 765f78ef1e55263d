#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The fingerprint runs (tests/support/fingerprint_runs.bash) against reference
# frames kept in tests/fingerprints/reference/: the frames and contact sheets the
# runs gave before the drawing was batched. Batching regroups the GL's work,
# which may move a few pixels by a few levels and nothing a viewer can see;
# skidplane-frame-diff holds every frame to those bounds and prints its figures.
# The traces are held to their bytes by render_fingerprints.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/fingerprint_runs.bash"
reference="$SKID_SOURCE_DIR/tests/fingerprints/reference"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

skid_render_fingerprint_runs "$work"

pairs=()
while IFS= read -r frame; do
  [ -f "$work/$frame" ] || { echo "$frame: not rendered"; exit 1; }
  pairs+=("$reference/$frame" "$work/$frame")
done < <(cd "$reference" && find . -name 'frame-*.png' | sed 's|^\./||' | LC_ALL=C sort)
[ "${#pairs[@]}" -gt 0 ] || { echo "no reference frames in $reference"; exit 1; }
rendered=$(cd "$work" && find . -name 'frame-*.png' | wc -l)
[ "$rendered" -eq $((${#pairs[@]} / 2)) ] || { echo "$rendered frames rendered against $((${#pairs[@]} / 2)) reference frames"; exit 1; }
timeout 120 "$SKID_BIN_DIR/skidplane-frame-diff" "${pairs[@]}" | sed "s|^$work/||"
