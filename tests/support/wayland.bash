# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Helpers for the scripts that run the saver on a headless sway. Source it first
# thing; it starts nothing by itself. Every program started here runs under a
# timeout and is stopped by its own process id when the script ends.

# Sway refuses to run as root: as root, the script runs again as skidtest (made
# here when missing) and this shell ends with its code.
if [ "$(id -u)" -eq 0 ]; then
  # Another script may be making the same user at the same moment.
  id skidtest >/dev/null 2>&1 || useradd -m skidtest 2>/dev/null || id skidtest >/dev/null ||
    { echo "skipped: cannot make the user skidtest"; exit 77; }
  exec runuser -u skidtest -- env SKID_BIN_DIR="$SKID_BIN_DIR" SKID_SOURCE_DIR="$SKID_SOURCE_DIR" \
    SKID_BUILD_DIR="${SKID_BUILD_DIR:-}" GALLIUM_DRIVER="${GALLIUM_DRIVER:-llvmpipe}" PATH=/usr/local/bin:/usr/bin:/bin \
    HOME="$(getent passwd skidtest | cut -d: -f6)" bash "$0"
fi

# The work folder, its cleanup, skid_need_tools, skid_wait_gone, skid_exit_code
# and skid_figure FILE NAME; nothing of X is started.
source "$SKID_SOURCE_DIR/tests/support/xvfb.bash"
chmod 700 "$skid_work"

# No X display to fall back on.
export XDG_RUNTIME_DIR="$skid_work/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
export SKIDPLANE_MESSAGES=stderr
# No desktop named and no desktop's settings but what a script makes: the
# wallpaper the saver finds is the one the script set.
unset XDG_CURRENT_DESKTOP XDG_DATA_DIRS GSETTINGS_SCHEMA_DIR
export GSETTINGS_BACKEND=memory

# skid_picture FILE RRGGBB: a PNG checkered in that colour and its half, so that
# no drawing of it by the saver matches the background pixel for pixel.
skid_picture() {
  python3 - "$1" "$2" <<'PY'
import struct, sys, zlib
path, colour = sys.argv[1], bytes.fromhex(sys.argv[2])
half = bytes(c // 2 for c in colour)
width, height = 64, 48
rows = b"".join(b"\0" + b"".join(colour if (x + y) % 2 else half for x in range(width)) for y in range(height))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(path, "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
PY
}

# skid_start_sway OUTPUTS WALLPAPER.png [MODE [CONFIG]]: a headless sway with
# that many 480x360 outputs side by side, the picture as their background (drawn
# by swaybg, stretched or in the mode given), its configuration written to CONFIG
# (by default one of the work folder's). The sway is $SKID_SWAY where set, the
# system's otherwise.
skid_start_sway() {
  local outputs=$1 wallpaper=$2 mode=${3:-stretch} config=${4:-$skid_work/sway.conf}
  mkdir -p "$(dirname "$config")"
  cat >"$config" <<CONF
xwayland disable
default_border none
output * mode 480x360
output * bg $wallpaper $mode
CONF
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=$outputs WLR_LIBINPUT_NO_DEVICES=1 \
    timeout 600 "${SKID_SWAY:-sway}" -c "$config" >"$skid_work/sway.log" 2>&1 &
  skid_pids+=($!)
  local i
  for i in $(seq 100); do
    local sockets=("$XDG_RUNTIME_DIR"/wayland-? "$XDG_RUNTIME_DIR"/sway-ipc.*)
    if [ -S "${sockets[0]}" ] && [ -S "${sockets[1]}" ]; then
      export WAYLAND_DISPLAY=${sockets[0]##*/}
      export SWAYSOCK=${sockets[1]}
      break
    fi
    sleep 0.1
  done
  [ -n "${WAYLAND_DISPLAY:-}" ] || { echo "sway did not start"; cat "$skid_work/sway.log"; exit 1; }
  # The background shows once swaybg has drawn it.
  for i in $(seq 100); do
    skid_wl_shot wallpaper "$(skid_output 1)" 2>/dev/null && [ "$(skid_figure "$skid_work/wallpaper.txt" lit)" -ge 99 ] && return 0
    sleep 0.1
  done
  echo "the background never showed"; cat "$skid_work/sway.log"; exit 1
}

# skid_seat_has TYPE...: the seat has a device of each type (keyboard, pointer)
# sway lists.
skid_seat_has() {
  local types
  types=$(timeout 5 swaymsg -t get_inputs -r | python3 -c "import json,sys; print(*{i['type'] for i in json.load(sys.stdin)})")
  local type
  for type in "$@"; do [[ " $types " == *" $type "* ]] || return 1; done
}

# skid_plug_devices: a keyboard and a pointer plugged in and kept until the
# script ends, as a real machine has them long before any program starts; call
# it before the program under test. Keys another wtype types and moves another
# pointer makes then reach every client through the seat's devices that were
# already there. Their process ids in $skid_keyboard and $skid_pointer.
skid_plug_devices() {
  # wtype holds its virtual keyboard through the sleep; the key never comes.
  timeout 900 wtype -s 100000000 -k F24 &
  skid_keyboard=$!
  skid_pids+=($skid_keyboard)
  local types=(keyboard)
  skid_pointer=""
  if [ -x "$SKID_BIN_DIR/skidplane-wlpointer" ]; then
    timeout 900 "$SKID_BIN_DIR/skidplane-wlpointer" hold &
    skid_pointer=$!
    skid_pids+=($skid_pointer)
    types+=(pointer)
  fi
  local i
  for i in $(seq 100); do
    skid_seat_has "${types[@]}" && return 0
    sleep 0.05
  done
  echo "the seat never had its ${types[*]}"; exit 1
}

# skid_replug_devices: the held keyboard and pointer unplugged, the seat seen
# without them, then new ones plugged in, while the program under test runs.
skid_replug_devices() {
  kill $skid_keyboard $skid_pointer 2>/dev/null || true
  local i
  for i in $(seq 100); do
    ! skid_seat_has keyboard && ! skid_seat_has pointer && break
    sleep 0.05
  done
  ! skid_seat_has keyboard && ! skid_seat_has pointer || { echo "the devices never went from the seat"; exit 1; }
  skid_plug_devices
}

# skid_output N: the name of the Nth output.
skid_output() {
  timeout 5 swaymsg -t get_outputs -r | python3 -c "import json,sys; print(json.load(sys.stdin)[$1 - 1]['name'])"
}

# skid_wl_shot NAME OUTPUT [RRGGBB]: the output read back with grim into
# $skid_work/NAME.ppm, its figures in $skid_work/NAME.txt (skid_shot_figures).
skid_wl_shot() {
  local name=$1 output=$2 colour=${3:-000000}
  timeout 10 grim -t ppm -o "$output" "$skid_work/$name.ppm" || return 1
  skid_shot_figures "$name" "$colour"
}

# skid_shot_figures NAME [RRGGBB]: the figures of $skid_work/NAME.ppm in
# $skid_work/NAME.txt: 'lit P' (percent of pixels that are not black), 'like P'
# (percent of about the hue of RRGGBB), 'like_pixels N' (how many of them) and
# 'corner_yellow N' (pure yellow pixels in the lower-left 120 x 40, where --fps
# writes the frame rate).
skid_shot_figures() {
  local name=$1 colour=${2:-000000}
  python3 - "$skid_work/$name.ppm" "$colour" >"$skid_work/$name.txt" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, at = [], 0
while len(fields) < 4:
    while data[at:at + 1].isspace(): at += 1
    if data[at:at + 1] == b"#":
        at = data.index(b"\n", at)
        continue
    end = at
    while not data[end:end + 1].isspace(): end += 1
    fields.append(data[at:end]); at = end
pixels = data[at + 1:]
want = bytes.fromhex(sys.argv[2])
peak_want = max(want) or 1
lit = like = 0
count = len(pixels) // 3
for i in range(0, count * 3, 3):
    r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
    peak = max(r, g, b)
    if peak > 16: lit += 1
    if peak >= 24 and all(abs(c / peak - w / peak_want) < 0.2 for c, w in zip((r, g, b), want)): like += 1
print("lit", 100 * lit // count)
print("like", 100 * like // count)
print("like_pixels", like)
width, height = int(fields[1]), int(fields[2])
corner = [pixels[3 * (y * width + x):3 * (y * width + x) + 3] for y in range(max(height - 40, 0), height)
          for x in range(min(width, 120))]
print("corner_yellow", sum(r >= 240 and g >= 240 and b <= 30 for r, g, b in corner))
PY
}

# skid_changed A B: per mille of pixels that differ between two shots.
skid_changed() {
  python3 - "$skid_work/$1.ppm" "$skid_work/$2.ppm" <<'PY'
import sys
a, b = (open(p, "rb").read() for p in sys.argv[1:3])
n = min(len(a), len(b)) // 3
print(1000 * sum(a[3 * i:3 * i + 3] != b[3 * i:3 * i + 3] for i in range(n)) // max(n, 1))
PY
}

# skid_wait_covered PID NAME OUTPUT [RRGGBB]: waits until the saver's picture, not
# the background, fills the output; the last shot is NAME, its figures against
# RRGGBB.
skid_wait_covered() {
  local pid=$1 name=$2 output=$3 colour=${4:-000000} i
  for i in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { echo "the saver ended early"; return 1; }
    if skid_wl_shot "$name" "$output" "$colour" 2>/dev/null && [ "$(skid_changed wallpaper "$name")" -ge 500 ]; then
      return 0
    fi
    sleep 0.2
  done
  echo "the saver never covered $output"
  return 1
}

# skid_start_when_idle COMMAND...: swayidle runs the saver's command line after a
# second without input; the saver's process id in $saver, swayidle's in $idle.
skid_start_when_idle() {
  timeout 60 swayidle timeout 1 "echo \$\$ >$skid_work/idle.pid; exec $*" >"$skid_work/idle.log" 2>&1 &
  idle=$!
  skid_pids+=($idle)
  local i
  for i in $(seq 100); do
    [ -s "$skid_work/idle.pid" ] && break
    sleep 0.1
  done
  [ -s "$skid_work/idle.pid" ] || { echo "swayidle never started the saver"; cat "$skid_work/idle.log"; exit 1; }
  saver=$(cat "$skid_work/idle.pid")
  skid_pids+=($saver)
}

# skid_ended_on_key: the saver swayidle started has ended (swayidle's child, once
# ended, may wait a while for swayidle to collect it).
skid_ended_on_key() {
  local i state
  for i in $(seq 10); do
    state=$(ps -o stat= -p "$saver" || true)
    [ -z "$state" ] || [ "${state:0:1}" = Z ] && return 0
    sleep 0.1
  done
  echo "the saver swayidle started did not end on a key"
  exit 1
}
