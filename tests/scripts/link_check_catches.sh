#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The link check itself: with one link planted that the layer table forbids
# (the file formats linking the POSIX port, and with it GIO and GdkPixbuf), it
# must fail and name the chain, while the real build passes.
set -euo pipefail
source_dir=${SKID_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$source_dir/tests/scripts/link_check.sh" >"$work/real.log" ||
  { echo "the real build fails the link check:"; cat "$work/real.log"; exit 1; }

# Planted once every target is made: a call deferred to the end of the
# top-level CMakeLists.txt, from a file read at its project() call.
cat >"$work/plant.cmake" <<'CMAKE'
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL target_link_libraries skid_formats PUBLIC skidposix)
CMAKE
if output=$(SKID_LINK_CHECK_CMAKE_ARGS="-DCMAKE_PROJECT_INCLUDE=$work/plant.cmake" \
  bash "$source_dir/tests/scripts/link_check.sh"); then
  echo "skid_formats linking skidposix passed the link check"; exit 1
fi
grep -qx '  skid_formats -> skidposix: skid_formats may link only skid_core, skid_seam' <<<"$output" ||
  { echo "unexpected report: $output"; exit 1; }
echo "the planted link is caught:"
echo "$output"
