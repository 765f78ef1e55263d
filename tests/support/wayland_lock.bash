# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Helpers for the scripts that lock a session: the sway with ext-session-lock-v1
# (the one ../shared/tools/lock-compositor.sh prints), run as an unprivileged
# user, PAM through pam_wrapper's pam_matrix with a test account, never the
# machine's own; a magenta desktop, the saver's green ground picture, and the
# saver started, watched, typed at and waited for. Source it first thing, after
# set -euo pipefail; the script then starts its sway with skid_start_sway and
# plugs its keyboard and pointer in with skid_plug_devices.
source "$SKID_SOURCE_DIR/tests/support/lock_sway.bash"
source "$SKID_SOURCE_DIR/tests/support/wayland.bash"
skid_need_tools swaybg swaymsg grim wtype python3 timeout
grep -q libwayland-client <(ldd "$SKID_BIN_DIR/skidplane" 2>/dev/null) ||
  { echo "skipped: skidplane was built without Wayland"; exit 77; }
skid_use_lock_sway
pam_wrapper=$(ls /usr/lib/*/libpam_wrapper.so /usr/lib64/libpam_wrapper.so 2>/dev/null | head -1 || true)
pam_matrix=$(ls /usr/lib/*/pam_wrapper/pam_matrix.so /usr/lib64/pam_wrapper/pam_matrix.so 2>/dev/null | head -1 || true)
pam_exec=$(ls /lib/*/security/pam_exec.so /usr/lib/*/security/pam_exec.so 2>/dev/null | head -1 || true)
[ -n "$pam_wrapper" ] && [ -n "$pam_matrix" ] && [ -n "$pam_exec" ] ||
  { echo "skipped: pam_wrapper, pam_matrix or pam_exec missing (libpam-wrapper)"; exit 77; }

user=$(id -un)
right="right horse"
wrong="wrong horse"
# The test service "skidplane": pam_matrix knows one account; the slow one makes
# every check take two seconds first, as a real module's delay does.
mkdir -p "$skid_work/pam" "$skid_work/pam-slow"
echo "$user:$right:skidplane" >"$skid_work/passdb"
echo "auth required $pam_matrix passdb=$skid_work/passdb" >"$skid_work/pam/skidplane"
printf 'auth optional %s /bin/sleep 2\nauth required %s passdb=%s\n' "$pam_exec" "$pam_matrix" "$skid_work/passdb" \
  >"$skid_work/pam-slow/skidplane"

# The desktop is magenta; the saver's own ground picture is green.
magenta=ff00ff
green=00c040
refused=ff7866  # the prompt's colour for a wrong password
skid_picture "$skid_work/desktop.png" $magenta
mkdir -p "$skid_work/pictures" "$skid_work/config/Mirthwerk"
# The folder of random pictures takes .jpg, .gif and .bmp files.
python3 - "$skid_work/pictures/ground.bmp" $green <<'PY'
import struct, sys
colour = bytes.fromhex(sys.argv[2])
half = bytes(c // 2 for c in colour)
width, height = 64, 48
rows = b"".join(b"".join((colour if (x + y) % 2 else half)[::-1] for x in range(width)) for y in range(height))
header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(header + info + rows)
PY
export XDG_CONFIG_HOME=$skid_work/config
# No desktop's wallpaper setting: the picture of the settings' folder stands in.
export GSETTINGS_BACKEND=memory
printf 'BGPath = "%s/pictures/"\nWantSky = 0\n' "$skid_work" >"$skid_work/config/Mirthwerk/Skidplane.conf"

saver=""
saver_wrapper=""
# start_saver LOG SERVICE_DIR ARGS...: the saver with PAM pointed at the test
# service, ended after $saver_seconds (300 unless set); its process id (the
# lock's guard, when it locks) in $saver, the timeout's above it in
# $saver_wrapper. A command in $saver_launcher (prlimit and the like) runs it;
# libraries in $saver_preload are preloaded after pam_wrapper.
saver_launcher=""
saver_preload=""
start_saver() {
  local log=$1 services=$2
  shift 2
  timeout -k 5 "${saver_seconds:-300}" $saver_launcher env LD_PRELOAD="$pam_wrapper${saver_preload:+ $saver_preload}" PAM_WRAPPER=1 PAM_WRAPPER_SERVICE_DIR="$services" \
    "$SKID_BIN_DIR/skidplane" --seed 4 --cars 4 "$@" >"$skid_work/$log.log" 2>&1 &
  saver_wrapper=$!
  skid_pids+=($saver_wrapper)
  local i
  for i in $(seq 50); do
    saver=$(pgrep -P "$saver_wrapper" || true)
    [ -n "$saver" ] && return 0
    sleep 0.1
  done
  echo "the saver did not start"; exit 1
}
alive() { kill -0 "$saver" 2>/dev/null; }
need_alive() { alive || { echo "the saver ended: $1"; cat "$skid_work"/*.log; exit 1; }; }
# type_line TEXT: Escape (which clears), the text and Return, typed by another
# virtual keyboard through the seat's keyboard that was there before the saver
# (skid_plug_devices, which the scripts call once their sway runs).
type_line() { timeout 60 wtype -k Escape -d 60 "$1" -k Return; }
press() { timeout 20 wtype -k "$1"; }
figure() { skid_figure "$skid_work/$1.txt" "$2"; }

# wait_until SECONDS WHAT CONDITION...: polls the condition until it holds, for
# that many seconds at most.
wait_until() {
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  while [ "$SECONDS" -lt "$deadline" ]; do
    "$@" && return 0
    sleep 0.3
  done
  echo "timed out: $what"; cat "$skid_work"/*.txt "$skid_work"/*.log
  exit 1
}
# No pixel of the desktop: not one of about the magenta's hue.
desktop_hidden() { [ "$(figure "$1" like_pixels)" -eq 0 ]; }
shows_ground() { # NAME OUTPUT: the output shows the green ground, the desktop nowhere
  skid_wl_shot "$1" "$2" $green 2>/dev/null && [ "$(figure "$1" like)" -ge 30 ] &&
    skid_wl_shot "$1-desktop" "$2" $magenta && desktop_hidden "$1-desktop"
}
shows_desktop() { skid_wl_shot "$1" "$2" $magenta 2>/dev/null && [ "$(figure "$1" like)" -ge 90 ]; }
moving() { # NAME OUTPUT: two shots half a second apart differ
  skid_wl_shot "$1-a" "$2" && sleep 0.5 && skid_wl_shot "$1-b" "$2" && [ "$(skid_changed "$1-a" "$1-b")" -ge 2 ]
}
# prompt_pixels NAME RRGGBB: pixels of about that hue where the prompt shows
# (centred, three fifths down a 480x360 output).
prompt_pixels() {
  python3 - "$skid_work/$1.ppm" "$2" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
parts = data.split(maxsplit=4)
width, height = int(parts[1]), int(parts[2])
pixels = parts[4]
want = bytes.fromhex(sys.argv[2]); peak_want = max(want)
count = 0
for y in range(height * 3 // 5 - 68, height * 3 // 5 + 68):
    for x in range(width // 2 - 200, width // 2 + 200):
        r, g, b = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
        peak = max(r, g, b)
        if peak >= 40 and all(abs(c / peak - w / peak_want) < 0.2 for c, w in zip((r, g, b), want)): count += 1
print(count)
PY
}
# prompt_shown NAME [OUTPUT]: the panel behind the prompt's text darkens its part
# of the output, the first one unless named.
prompt_shown() {
  skid_wl_shot "$1" "${2:-$first}" 2>/dev/null && [ "$(prompt_pixels "$1" $green)" -le 8000 ]
}
ended_with() { # CODE: the saver ended, with that exit code
  local i
  for i in $(seq 100); do
    alive || break
    sleep 0.2
  done
  ! alive || { echo "the saver is still running"; exit 1; }
  wait "$saver_wrapper" && code=0 || code=$?
  [ "$code" -eq "$1" ] || { echo "exit code $code, not $1"; cat "$skid_work"/*.log; exit 1; }
}

