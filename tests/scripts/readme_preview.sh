#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The README opens with the moving preview that scripts/preview.sh makes: an
# animated WebP that loops, about ten seconds long and at most 3 MB.
set -euo pipefail
readme="$SKID_SOURCE_DIR/README.md"
preview="$SKID_SOURCE_DIR/docs/preview.webp"
fail() { echo "FAIL: $*"; exit 1; }
head -n 12 "$readme" | grep -q '](docs/preview.webp)' || fail "the README's first screen does not show docs/preview.webp"
grep -q 'docs/preview.webp' "$SKID_SOURCE_DIR/scripts/preview.sh" || fail "scripts/preview.sh does not make the preview"
size=$(stat -c %s "$preview")
[ "$size" -le $((3 * 1024 * 1024)) ] || fail "docs/preview.webp is $size bytes, more than 3 MB"
command -v webpmux >/dev/null || { echo "skip: webpmux is missing (scripts/setup.sh --tests installs it)"; exit 77; }
info=$(webpmux -info "$preview")
grep -qi "Features present: animation" <<<"$info" || fail "the preview is not animated"
grep -q "Loop Count *: 0" <<<"$info" || fail "the preview does not loop"
shown=$(awk '/^ *[0-9]+:/ { ms += $7 } END { print ms }' <<<"$info")
[ "$shown" -ge 8000 ] && [ "$shown" -le 14000 ] || fail "the preview lasts $shown ms, not about ten seconds"
echo "docs/preview.webp: $size bytes, $shown ms, looping"
