#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# skidplane --add-to-xscreensaver and --remove-from-xscreensaver on the files a
# user may have: a full list, a file without a list, no file at all, each run
# twice, and files it must leave alone. XAPPLRESDIR points at a small
# app-defaults file of the test's own, then at XScreenSaver's installed one.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/xscreensaver_list.bash"
saver=$SKID_BIN_DIR/skidplane
[ -x "$saver" ] || { echo "skipped: no skidplane (X11 or GLX missing at build time)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XAPPLRESDIR=$work/app-defaults
mkdir -p "$HOME" "$XAPPLRESDIR"
settings=$HOME/.xscreensaver
fail() { echo "FAILED: $*"; [ -e "$settings" ] && cat "$settings"; exit 1; }
tab=$'\t'
printf '%s\n' "! a small app-defaults file" "*timeout:${tab}0:10:00" \
  "*programs:${tab}${tab}${tab}\\" "${tab}${tab}qix --root${tab}${tab}\\n\\" \
  "-  GL: ${tab}${tab}gears --root${tab}\\n\\" "" "*lock:${tab}False" >"$XAPPLRESDIR/XScreenSaver"

add() { timeout 20 "$saver" --add-to-xscreensaver; }
remove() { timeout 20 "$saver" --remove-from-xscreensaver; }
expect_list() {  # expect_list WHAT PROGRAM...
  local what=$1
  shift
  [ "$(skid_listed "$settings" | tr '\n' ' ')" = "$* " ] || fail "$what: listed $(skid_listed "$settings" | tr '\n' ' ')"
}
# Run twice, the second run changes nothing, not even the file's time.
add_twice() {
  add >"$work/out" || fail "$1: add"
  cp -p "$settings" "$work/once"
  sleep 1
  add >"$work/out2" || fail "$1: add again"
  grep -q "already in XScreenSaver's list" "$work/out2" || fail "$1: $(cat "$work/out2")"
  cmp -s "$settings" "$work/once" && [ ! "$settings" -nt "$work/once" ] || fail "$1: the second run changed the file"
}

# A full list, as XScreenSaver writes it: one line more, and removal gives the same bytes.
printf '%s\n' "# XScreenSaver Preferences File" "timeout:${tab}0:01:00" "programs:${tab}${tab}\\" \
  "${tab}${tab}maze --root${tab}\\n\\" "  GL: ${tab}superquadrics --root${tab}\\n\\" "" "lock:${tab}True" >"$settings"
cp "$settings" "$work/full"
add_twice "full list"
expect_list "full list" maze superquadrics skidplane
[ "$(diff "$work/full" "$settings" | grep -c '^[<>]')" -eq 1 ] || fail "full list: more than one line changed"
remove >/dev/null || fail "remove from the full list"
cmp -s "$settings" "$work/full" || fail "removal did not give the file back"
remove | grep -q "not in XScreenSaver's list" || fail "a second removal"

# A file without a list runs XScreenSaver's defaults, so it gets them with ours.
printf 'timeout:\t0:05:00\nlock:\tFalse\n' >"$settings"
add_twice "no list"
expect_list "no list" qix gears skidplane
grep -q "^timeout:${tab}0:05:00$" "$settings" && grep -q "^lock:${tab}False$" "$settings" || fail "no list: lost a line"

# No file at all: the defaults with ours, in a file only its owner may change.
rm "$settings"
add_twice "no file"
expect_list "no file" qix gears skidplane
remove >/dev/null && expect_list "removed again" qix gears
[ "$(ls -A "$HOME")" = .xscreensaver ] || fail "left files behind: $(ls -A "$HOME")"

# A settings file kept elsewhere and linked stays where it is.
mv "$settings" "$work/kept" && ln -s "$work/kept" "$settings"
add >/dev/null && [ -L "$settings" ] || fail "the link was replaced"
expect_list "through a link" qix gears skidplane
rm "$settings"
# So does a link to a file not made yet: the file appears where it points.
ln -s "$work/not-yet" "$settings"
add >/dev/null && [ -L "$settings" ] && [ -f "$work/not-yet" ] || fail "the dangling link was replaced"
rm "$settings"

# Files it must leave alone, with a message saying why, and without waiting.
check_left_alone() {  # check_left_alone WHAT MESSAGE
  local status=0
  add >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$1: exit status $status"
  grep -q "$2" "$work/err" || fail "$1: message $(cat "$work/err")"
  echo "$1: $(cat "$work/err")"
}
printf 'timeout: 0:05:00\nthis line is no setting\n' >"$settings"
cp "$settings" "$work/malformed"
check_left_alone "malformed" "left as it is: line 2"
cmp -s "$settings" "$work/malformed" || fail "the malformed file was changed"
rm "$settings"
mkdir "$settings"
check_left_alone "a folder" "cannot be read"
rmdir "$settings"
mkfifo "$settings"
check_left_alone "a pipe" "cannot be read"
rm "$settings"
# XScreenSaver passes over a list under another name: adding to it would be a lie.
printf '*programs:\tmaze --root \\n\\\n\tqix --root \\n\n' >"$settings"
cp "$settings" "$work/resource"
check_left_alone "a list named *programs:" 'names its list "\*programs:", which XScreenSaver does not read'
cmp -s "$settings" "$work/resource" || fail "the *programs: file was changed"
printf 'programs:\tmaze --root \\n\n' >"$settings" && chmod 0444 "$settings"
cp -p "$settings" "$work/read-only"
check_left_alone "read-only" "it is read-only, mode 0444"
cmp -s "$settings" "$work/read-only" && [ "$(stat -c %a "$settings")" = 444 ] || fail "the read-only file was replaced"
rm -f "$settings"
truncate -s 100M "$settings"
check_left_alone "100 MB" "is too large (104857600 bytes)"
rm "$settings"
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
  # Run as root with a user's HOME: the user's file must stay theirs.
  printf 'programs:\tmaze --root \\n\n' >"$settings" && chmod 0644 "$settings" && chown nobody "$settings"
  check_left_alone "another user's file" "it is nobody's file and this runs as root; run it as nobody"
  [ "$(stat -c %U "$settings")" = nobody ] || fail "another user's file changed hands"
  rm "$settings"
fi
if [ "$(id -u)" -ne 0 ]; then
  printf 'programs: maze\n' >"$settings" && chmod 000 "$settings"
  check_left_alone "unreadable" "cannot be read"
  rm -f "$settings"
fi

# XScreenSaver's installed defaults, read where the system keeps them.
unset XAPPLRESDIR
installed=/etc/X11/app-defaults/XScreenSaver
if [ -r "$installed" ]; then
  add >/dev/null || fail "add with the installed defaults"
  expected=$(( $(skid_listed "$installed" | wc -l) + 1 ))
  [ "$(skid_listed "$settings" | wc -l)" -eq "$expected" ] || fail "not the $expected programs of $installed and ours"
  [ "$(skid_listed "$settings" | tail -1)" = skidplane ] || fail "ours is not last"
  echo "installed defaults: $expected programs with ours"
else
  echo "no XScreenSaver installed: its own defaults were not tried"
fi
echo "adds once, keeps every other line, removes, and leaves what it cannot read alone"
