#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The session lock through every change of the outputs, on the sway with
# ext-session-lock-v1, as an unprivileged user whose keyboard and pointer were
# plugged in before any saver started (and again once, while locked), PAM
# through pam_wrapper:
#   three rounds each of a mode, a scale and a transform change while locked;
#   the output at 0,0 unplugged, the prompt then on the other one; an output
#   added in the --lock-after grace period; and the first key under a small
#   address space. After each, every output shows the saver, no pixel of the
#   desktop and none of the compositor's red, and the right password unlocks
#   with exit code 0.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/wayland_lock.bash"
skid_start_sway 2 "$skid_work/desktop.png"
first=$(skid_output 1)
second=$(skid_output 2)
skid_plug_devices

# outputs: the names of the outputs there are now.
outputs() { timeout 5 swaymsg -t get_outputs -r | python3 -c "import json,sys; print(*(o['name'] for o in json.load(sys.stdin)))"; }
# all_covered NAME: every output shows the saver's ground (a twentieth of it
# green at least: a low camera sees much black sky), no pixel of the desktop's
# magenta and none of the compositor's pure red for an output nobody draws on;
# where not, uncovered.txt says which.
all_covered() {
  local output shots=()
  for output in $(outputs); do
    timeout 10 grim -t ppm -o "$output" "$skid_work/$1-$output.ppm" || return 1
    shots+=("$skid_work/$1-$output.ppm")
  done
  python3 - "$skid_work/uncovered.txt" "${shots[@]}" <<'PY'
import sys
def near(pixel, want):
    peak = max(pixel)
    return peak >= 24 and all(abs(c / peak - w / max(want)) < 0.2 for c, w in zip(pixel, want))
for path in sys.argv[2:]:
    data = open(path, "rb").read()
    pixels = data.split(maxsplit=4)[4]
    count = len(pixels) // 3
    green = magenta = red = 0
    for i in range(0, count * 3, 3):
        p = pixels[i:i + 3]
        if near(p, (0x00, 0xC0, 0x40)): green += 1
        elif near(p, (0xFF, 0x00, 0xFF)): magenta += 1
        elif p[0] >= 250 and p[1] <= 8 and p[2] <= 8: red += 1
    if green * 20 < count or magenta or red:
        open(sys.argv[1], "w").write(f"uncovered: {path}: green {green}, magenta {magenta}, red {red} of {count}\n")
        sys.exit(1)
PY
}
# after FAULT: the saver lives through it and covers every output again.
after() {
  wait_until 30 "the saver on every output after $1" all_covered "$1"
  need_alive "$1"
}
sway_output() { timeout 5 swaymsg output "$@" >/dev/null; }

# --- Mode, scale and transform changes while locked, three rounds each.
saver_seconds=600
start_saver changes "$skid_work/pam" --lock
wait_until 60 "the locked saver" all_covered locked
# round CHANGE...: each change on both outputs, the saver covering them after it.
round=0
rounds() {
  local change
  for change in "$@"; do
    round=$((round + 1))
    sway_output "$first" $change
    sway_output "$second" $change
    after "$change ($round)"
  done
}
rounds "mode 640x480" "mode 480x360" "mode 800x600" "mode 480x360" "scale 2" "scale 1" "scale 3"
# At scale 3 on 480x360 the prompt shrinks into its output (tests/lock_layout_test.cpp
# holds the arithmetic; the scene's colours vary too much to find a spill here).
press x
wait_until 10 "the prompt at scale 3" prompt_shown scaled "$first"
rounds "scale 1" "transform 90" "transform normal" "transform 270" "transform normal"
echo "mode, scale and transform changes, three rounds each: the saver covers both outputs after each"
type_line "$right"
ended_with 0
echo "the right password after them: exit 0"

# --- The output at 0,0 unplugged while locked: the prompt moves to the other one.
start_saver unplug "$skid_work/pam" --lock
wait_until 60 "the locked saver" all_covered unplug-locked
sway_output "$first" unplug
after "unplugging $first"
skid_replug_devices
press x
wait_until 10 "the prompt on $second after a key" prompt_shown unplug-prompt "$second"
type_line "$right"
ended_with 0
echo "the output at 0,0 unplugged: the prompt shows on $second, the right password unlocks with exit 0"

# --- An output added in the --lock-after grace period gets its lock surface.
start_saver grace "$skid_work/pam" --fullscreen --lock-after 6
wait_until 30 "the saver over the desktop" eval 'skid_wl_shot grace "$second" 2>/dev/null && [ $(skid_changed wallpaper grace) -ge 500 ]'
timeout 5 swaymsg create_output >/dev/null
added=$(outputs | tr ' ' '\n' | grep -vx "$second" | tail -1)
need_alive "an output added in the grace period"
wait_until 60 "the saver on every output once locked" all_covered grace-locked
type_line "$right"
ended_with 0
echo "an output added in the grace period ($added): covered once locked, the right password unlocks with exit 0"

# --- Under a small address space the first key draws the prompt: its fonts were
# loaded before the lock. llvmpipe starts a drawing thread for every processor,
# each with address space of its own, so the saver runs on two of them, as the
# limit was measured.
two_processors=$(python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[:2])))')
ulimit -S -v 400000
saver_launcher="taskset -c $two_processors"
start_saver small "$skid_work/pam" --lock
saver_launcher=""
ulimit -S -v unlimited
wait_until 60 "the locked saver in 400 MB" all_covered small
press x
wait_until 10 "the prompt in 400 MB" prompt_shown small-prompt "$(outputs | cut -d' ' -f1)"
need_alive "the first key in 400 MB"
type_line "$right"
ended_with 0
echo "ulimit -v 400000: the first key shows the prompt, the right password unlocks with exit 0"
