#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The lock speaks the locale's language on the lock compositor (the sway with
# ext-session-lock-v1 of ../shared/tools/lock-compositor.sh): skidplane --lock
# under LANG=de_DE.UTF-8, a wrong password, and the red status line on the
# screen is the German one. The proof is the screen itself: the prompt's red
# ink in a screenshot laid over the same prompt drawn by the lock's own painter
# (skidplane-promptpicture), once in German and once in English, covers the
# German almost pixel for pixel and not the English. Then the right password
# unlocks, exit 0.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/wayland_lock.bash"
[ -x "$SKID_BIN_DIR/skidplane-promptpicture" ] || { echo "skipped: no skidplane-promptpicture in this build"; exit 77; }
[ -d "$SKID_BUILD_DIR/locale" ] || { echo "skipped: no catalogues were built (msgfmt missing)"; exit 77; }
source "$SKID_SOURCE_DIR/tests/support/languages.bash"

skid_start_sway 1 "$skid_work/desktop.png"
first=$(skid_output 1)
skid_plug_devices

# The two lines the prompt could show, each drawn where it shows on a 480x360 output.
english "$SKID_BIN_DIR/skidplane-promptpicture" 480 360 "$user" "$skid_work/english.ppm"
german "$SKID_BIN_DIR/skidplane-promptpicture" 480 360 "$user" "$skid_work/german.ppm"
! cmp -s "$skid_work/english.ppm" "$skid_work/german.ppm" ||
  { echo "the painter draws the same refusal in German as in English: the German catalogue is not used"; exit 1; }

# overlap SHOT REFERENCE: of the red ink (the refusal's colour, well lit) inside
# the reference's panel, the share the shot and the reference have in common
# (pixels in both / pixels in either), in per cent.
overlap() {
  python3 - "$skid_work/$1.ppm" "$skid_work/$2.ppm" <<'PY'
import sys
def load(path):
    data = open(path, "rb").read()
    magic, width, height, _, pixels = data.split(maxsplit=4)
    return int(width), int(height), pixels
width, height, shot = load(sys.argv[1])
reference_width, reference_height, reference = load(sys.argv[2])
assert (width, height) == (reference_width, reference_height), "the shot and the reference differ in size"
def red(pixels, i):
    r, g, b = pixels[3 * i:3 * i + 3]
    return r >= 128 and r > g + 60 and r > b + 60
panel = [i for i in range(width * height) if any(reference[3 * i:3 * i + 3])]
ink_shot = {i for i in panel if red(shot, i)}
ink_reference = {i for i in panel if red(reference, i)}
either = ink_shot | ink_reference
print(100 * len(ink_shot & ink_reference) // max(1, len(either)))
PY
}

german start_saver locked "$skid_work/pam" --lock
wait_until 60 "the locked saver" shows_ground locked "$first"
press x
wait_until 10 "the prompt on the first key" prompt_shown first-key
type_line "$wrong"
wait_until 20 "the German refusal in the prompt" eval \
  'skid_wl_shot wrong "$first" 2>/dev/null && [ "$(overlap wrong german)" -ge 90 ]'
need_alive "after a wrong password"
as_german=$(overlap wrong german)
as_english=$(overlap wrong english)
[ "$as_english" -le 50 ] ||
  { echo "the refusal on the screen is as much the English line as the German one: $as_english % against $as_german %"; exit 1; }
echo "a wrong password under LANG=de_DE.UTF-8: the prompt's red line covers the German refusal ($as_german %), not the English ($as_english %)"

type_line "$right"
ended_with 0
wait_until 20 "the desktop after the unlock" shows_desktop unlocked "$first"
echo "the right password: exit 0, the desktop is back"
