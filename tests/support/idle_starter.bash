# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Helpers for the scripts of the idle starter. Source it, start the starter in
# the background and keep its process id in $starter.

# skid_starter_saver: the id of the saver the starter runs, or nothing.
skid_starter_saver() { pgrep -P "$starter" -f -- '--fullscreen --wayland' || true; }
# skid_wait_saver SECONDS [gone]: until a saver runs (with "gone": until none
# does); false when that did not come in time.
skid_wait_saver() {
  local i
  for i in $(seq $(($1 * 10))); do
    if [ -n "$(skid_starter_saver)" ]; then [ "${2:-}" != gone ] && return 0; else [ "${2:-}" = gone ] && return 0; fi
    sleep 0.1
  done
  return 1
}
