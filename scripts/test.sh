#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Sets up what is missing, builds, and runs the whole test suite.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SKID_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh" --tests
cd "$build_dir"
# Every test runs once and its first result counts: a test that needs a slow
# peer waits for it itself, within a bound of its own.
ctest --output-on-failure -j"$(nproc)" "$@"
