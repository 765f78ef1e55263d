#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Two saves of the settings at once, as two dialogs pressing OK together, on a
# disk whose every sync takes half a second (a preloaded shim of ours), 20 rounds:
# both succeed every time, the file holds one of the two whole, and the user's
# own files beside it (Skidplane.conf.backup, Skidplane.conf.old001) survive. The
# settings file is a link into ~/dotfiles, as many users keep it, and stays one.
set -euo pipefail
save=$SKID_BIN_DIR/skidplane-save-settings
shim=$SKID_BIN_DIR/libskidplane-slow-fsync.so
[ -x "$save" ] && [ -f "$shim" ] || { echo "FAILED: $save or $shim was not built"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config SKID_SLOW_FSYNC_MS=500
folder=$XDG_CONFIG_HOME/Mirthwerk
dotfiles=$work/dotfiles
mkdir -p "$folder" "$dotfiles"
fail() { echo "FAILED: $*"; ls -la "$dotfiles" "$folder"; exit 1; }

printf 'NumCars = 5\n' >"$dotfiles/Skidplane.conf"
ln -s "$dotfiles/Skidplane.conf" "$folder/Skidplane.conf"
for name in Skidplane.conf.backup Skidplane.conf.old001 Skidplane.conf.a1B2c3; do
  printf 'the user'"'"'s own %s\n' "$name" >"$dotfiles/$name"
done
# A save killed long ago left its temporary file: that one is ours to remove.
printf 'NumCars = 7\n' >"$dotfiles/.skidplane-partial-Skidplane.conf.Q1w2E3"
touch -d '1 hour ago' "$dotfiles/.skidplane-partial-Skidplane.conf.Q1w2E3"
cp -a "$dotfiles" "$work/before"

for round in $(seq 1 20); do
  LD_PRELOAD=$shim "$save" 11 2>"$work/first.err" &
  first=$!
  LD_PRELOAD=$shim "$save" 22 2>"$work/second.err" &
  second=$!
  wait "$first" || fail "round $round: the first save failed: $(cat "$work/first.err")"
  wait "$second" || fail "round $round: the second save failed: $(cat "$work/second.err")"
  grep -Eq '^NumCars = (11|22)$' "$dotfiles/Skidplane.conf" || fail "round $round: $(cat "$dotfiles/Skidplane.conf")"
done

[ -L "$folder/Skidplane.conf" ] || fail "the settings link was replaced"
[ "$(readlink "$folder/Skidplane.conf")" = "$dotfiles/Skidplane.conf" ] || fail "the link points elsewhere"
for name in Skidplane.conf.backup Skidplane.conf.old001 Skidplane.conf.a1B2c3; do
  cmp -s "$dotfiles/$name" "$work/before/$name" || fail "$name did not survive"
done
[ ! -e "$dotfiles/.skidplane-partial-Skidplane.conf.Q1w2E3" ] || fail "the abandoned temporary file is still there"
left=$(find "$dotfiles" "$folder" -name '.skidplane-partial-*' | wc -l)
[ "$left" -eq 0 ] || fail "$left temporary files were left"
echo "20 rounds of two saves at once: all saved"
