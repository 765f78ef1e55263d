#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Sets up what is missing, builds, and runs the whole test suite.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SKID_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh" --tests
cd "$build_dir"
# A failed test runs once more before it counts: KWin's screenshot service,
# which the KWin lane reads the screen through, now and then never answers a
# whole run long, with any build of the saver.
ctest --output-on-failure -j"$(nproc)" --repeat until-pass:2 "$@"
