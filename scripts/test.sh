#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Sets up what is missing, builds, and runs the whole test suite.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SKID_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh" --tests
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)" "$@"
