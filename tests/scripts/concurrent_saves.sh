#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Two saves of the settings at once, as two dialogs pressing OK together, on a
# disk whose every sync takes half a second (a preloaded shim of ours), 20 rounds:
# both succeed every time, the file holds one of the two whole, and the user's
# own files beside it (Skidplane.conf.backup, Skidplane.conf.old001) survive. The
# settings file is a link into ~/dotfiles, as many users keep it, and stays one.
# Then an editor's save (a new file renamed over the old) at a random moment
# while a settings save or skidplane --remove-from-xscreensaver has written its
# new file but not yet renamed it, 50 rounds each: neither change is lost.
set -euo pipefail
save=$SKID_BIN_DIR/skidplane-save-settings
saver=$SKID_BIN_DIR/skidplane
shim=$SKID_BIN_DIR/libskidplane-slow-fsync.so
[ -x "$save" ] && [ -x "$saver" ] && [ -f "$shim" ] || { echo "FAILED: $save, $saver or $shim was not built"; exit 1; }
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

# edited_during FILE EDIT COMMAND...: runs the command with every sync slowed,
# and once it has written its new file (its first sync began), at a random
# moment before that sync ends, renames EDIT over FILE as an editor does.
edited_during() {
  local file=$1 edit=$2 status=0
  shift 2
  rm -f "$work/mark"
  SKID_SLOW_FSYNC_MS=120 SKID_SLOW_FSYNC_MARK=$work/mark LD_PRELOAD=$shim "$@" >"$work/edit.out" 2>&1 &
  local pid=$!
  for _ in $(seq 500); do [ -e "$work/mark" ] && break; sleep 0.01; done
  [ -e "$work/mark" ] || fail "$*: it never synced"
  sleep "0.0$((RANDOM % 6))"
  mv "$edit" "$file"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$*: exit $status: $(cat "$work/edit.out")"
}

settings=$dotfiles/Skidplane.conf
for round in $(seq 1 50); do
  printf 'NumCars = 5\nWantSky = 1\n' >"$settings"
  printf 'NumCars = 5\nWantSky = 0\n' >"$dotfiles/edited"
  edited_during "$settings" "$dotfiles/edited" "$save" 33
  grep -q '^WantSky = 0$' "$settings" || fail "round $round: the editor's change was lost: $(cat "$settings")"
  grep -q '^NumCars = 33$' "$settings" || fail "round $round: the save was lost: $(cat "$settings")"
done
echo "50 rounds of an editor's save during a settings save: both changes kept"

export HOME=$work/home
mkdir -p "$HOME"
xscreensaver=$HOME/.xscreensaver
for round in $(seq 1 50); do
  printf 'timeout:\t0:10:00\nprograms:\t\t\\\n  GL:\t\tskidplane --root\t\t\\n\\\n\t\tmaze --root\t\t\\n\n\n' >"$xscreensaver"
  sed 's/^timeout:.*/timeout:\t0:20:00/' "$xscreensaver" >"$HOME/edited"
  edited_during "$xscreensaver" "$HOME/edited" "$saver" --remove-from-xscreensaver
  grep -q 'Took skidplane out' "$work/edit.out" || fail "round $round: $(cat "$work/edit.out")"
  grep -q $'^timeout:\t0:20:00$' "$xscreensaver" || fail "round $round: the editor's change was lost"
  ! grep -q skidplane "$xscreensaver" || fail "round $round: the removal was lost, though it said it was done"
  grep -q 'maze --root' "$xscreensaver" || fail "round $round: the list lost maze"
done
[ -z "$(find "$dotfiles" "$HOME" -name '.skidplane-partial-*')" ] || fail "a temporary file was left"
echo "50 rounds of an editor's save during --remove-from-xscreensaver: both changes kept"
