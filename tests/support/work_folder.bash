# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The work folder of a script that runs the writing programs, made and entered
# on sourcing and removed when the script ends, with every process whose id the
# script put into pids stopped first; fail says what went wrong and ends it.

work=$(mktemp -d)
pids=()
skid_work_cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap skid_work_cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$work"
