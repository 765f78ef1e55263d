# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# For the scripts that need a sway with the session lock (ext-session-lock-v1):
# the one ../shared/tools/lock-compositor.sh prints. Source it before
# wayland.bash: as root (CI), the compositor is built here first, installing what
# its build needs, and the test then runs as an unprivileged user, who finds it
# cached. After wayland.bash, skid_use_lock_sway exports it as SKID_SWAY, or
# skips the test saying why.
skid_shared=$SKID_SOURCE_DIR/../shared
[ -d "$skid_shared" ] || skid_shared=$SKID_SOURCE_DIR/../../shared
skid_lock_compositor=$skid_shared/tools/lock-compositor.sh
[ -x "$skid_lock_compositor" ] || { echo "skipped: no ../shared/tools/lock-compositor.sh beside the checkout"; exit 77; }
if [ "$(id -u)" -eq 0 ]; then
  skid_status=0
  timeout 1200 "$skid_lock_compositor" >/dev/null 2>/tmp/skid-lock-compositor.err || skid_status=$?
  [ "$skid_status" -eq 0 ] ||
    { echo "skipped: no sway with the session lock: $(tail -3 /tmp/skid-lock-compositor.err)"; exit 77; }
fi

skid_use_lock_sway() {
  local status=0
  SKID_SWAY=$(timeout 1200 "$skid_lock_compositor" 2>"$skid_work/compositor.err") || status=$?
  [ "$status" -eq 0 ] || { echo "skipped: no sway with the session lock: $(tail -3 "$skid_work/compositor.err")"; exit 77; }
  export SKID_SWAY
}
