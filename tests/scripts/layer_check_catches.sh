#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The layer check itself: on a copy of the sources with one tie planted that no
# include shows (a forward declaration of a renderer type in the file formats),
# it must fail and name the file, while the real sources pass.
set -euo pipefail
source_dir=${SKID_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() { SKID_SOURCE_DIR=$1 SKID_BUILD_DIR=$work/none SKID_BIN_DIR=$work/none bash "$source_dir/tests/scripts/layer_check.sh"; }

check "$source_dir" >/dev/null || { echo "the real sources fail the layer check"; exit 1; }

mkdir -p "$work/copy"
cp -r "$source_dir/src" "$work/copy/src"
printf '\nnamespace skid {\nstruct Scene;\n}\n' >>"$work/copy/src/formats/car_catalogue.h"
if output=$(check "$work/copy"); then
  echo "a forward declaration of Scene in formats passed the layer check"; exit 1
fi
grep -q 'formats/car_catalogue.h names Scene' <<<"$output" || { echo "unexpected report: $output"; exit 1; }
echo "the planted tie is caught"
