#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The layer check itself: on a copy of the sources with one tie planted, it must
# fail and name the file, while the real sources pass. The ties: one no include
# shows (a forward declaration of a renderer type in the file formats), and the
# saver's own code reaching into the lock's model and into its adapter.
set -euo pipefail
source_dir=${SKID_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() { SKID_SOURCE_DIR=$1 SKID_BUILD_DIR=$work/none SKID_BIN_DIR=$work/none bash "$source_dir/tests/scripts/layer_check.sh"; }

check "$source_dir" >/dev/null || { echo "the real sources fail the layer check"; exit 1; }

# Each case: the file, the text appended to it, and what the report must say.
cases=(
  "formats/car_catalogue.h|namespace skid {\nstruct Scene;\n}|formats/car_catalogue.h names Scene"
  "host/saver_host.cpp|#include \"lock/lock_prompt.h\"|host/saver_host.cpp -> lock/lock_prompt.h"
  "platform/wayland/saver_surface.cpp|#include \"platform/wayland_lock/session_lock.h\"|platform/wayland/saver_surface.cpp -> platform/wayland_lock/session_lock.h (the lock's)"
)
for planted in "${cases[@]}"; do
  IFS='|' read -r file text report <<<"$planted"
  rm -rf "$work/copy"
  mkdir -p "$work/copy"
  cp -r "$source_dir/src" "$work/copy/src"
  printf "\n$text\n" >>"$work/copy/src/$file"
  if output=$(check "$work/copy"); then
    echo "$file with \"$text\" passed the layer check"; exit 1
  fi
  grep -qF "$report" <<<"$output" || { echo "unexpected report for $file: $output"; exit 1; }
done
echo "the planted ties are caught"
