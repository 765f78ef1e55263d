# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# A script's work folder, made on sourcing and removed when the script ends,
# with every process whose id the script put into skid_pids stopped first.

skid_work=$(mktemp -d)
skid_pids=()
skid_cleanup() {
  local pid
  for pid in "${skid_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${skid_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$skid_work"
}
trap skid_cleanup EXIT
