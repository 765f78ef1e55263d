#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Every file of the repository says its copyright and licence, in a header of
# its own or in .reuse/dep5, and the licence's text is in LICENSES/: reuse lint
# passes.
set -euo pipefail
command -v reuse >/dev/null || { echo "skipped: reuse is not installed (scripts/test.sh installs it)"; exit 77; }
# Outside git, reuse cannot tell the sources from a build folder beside them.
git -C "$SKID_SOURCE_DIR" rev-parse --git-dir >/dev/null 2>&1 ||
  { echo "skipped: $SKID_SOURCE_DIR is not a git checkout"; exit 77; }
cd "$SKID_SOURCE_DIR"
timeout 300 reuse lint
