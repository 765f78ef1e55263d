#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Every program's --help in German: not the English one, with the catalogue's
# own words for its --help entry, the same options in the same order, and each
# option where the English has it, its description in the same column. German
# runs under LANG=de_DE.UTF-8 where that locale exists, else through LANGUAGE.
set -euo pipefail
source "$SKID_SOURCE_DIR/tests/support/work_folder.bash"
command -v gettext >/dev/null || { echo "skipped: gettext is not installed"; exit 77; }
[ -d "$SKID_BUILD_DIR/locale" ] || { echo "skipped: no catalogues were built (msgfmt missing)"; exit 77; }
export HOME="$skid_work/home" XDG_CONFIG_HOME="$skid_work/config"
# skidplane answers --help before it looks for a display.
unset DISPLAY WAYLAND_DISPLAY
source "$SKID_SOURCE_DIR/tests/support/languages.bash"
# What the catalogue says, read by gettext's own tool rather than by the program.
say() { LANGUAGE=de LC_ALL=C.UTF-8 TEXTDOMAINDIR="$SKID_BUILD_DIR/locale" gettext -d skidplane "$1"; }
options() { grep -oE -- '--[a-z][a-z0-9-]*' "$1"; }

failed=0
# program | its --help entry
while IFS='|' read -r program entry; do
  [ -x "$SKID_BIN_DIR/$program" ] || { echo "$program: not in this build, skipped"; continue; }
  english "$SKID_BIN_DIR/$program" --help >"$skid_work/en.txt"
  german "$SKID_BIN_DIR/$program" --help >"$skid_work/de.txt"
  if cmp -s "$skid_work/en.txt" "$skid_work/de.txt"; then
    echo "FAILED: $program --help is English in German"
    failed=1
    continue
  fi
  translated=$(say "$entry")
  [ "$translated" != "$entry" ] || { echo "FAILED: the catalogue has no German for $program's '$entry'"; failed=1; }
  grep -qxF -- "$translated" "$skid_work/de.txt" || { echo "FAILED: $program --help lacks '$translated'"; failed=1; }
  if ! diff <(options "$skid_work/en.txt") <(options "$skid_work/de.txt") >"$skid_work/options.diff"; then
    echo "FAILED: $program --help names other options in German:"
    cat "$skid_work/options.diff"
    failed=1
  fi
  # An option line: two spaces, the option, two spaces or more, its description.
  while IFS= read -r column; do
    awk -v column="$column" 'index($0, column) == 1 && substr($0, length(column) + 1, 1) != " " { found = 1 }
      END { exit !found }' "$skid_work/de.txt" ||
      { echo "FAILED: $program --help in German has no '${column}' followed by a description"; failed=1; }
  done < <(sed -nE 's/^(  [^ ].*[^ ]  +)[^ ].*$/\1/p' "$skid_work/en.txt")
done <<'EOF'
skidplane|  --help, -h            this text
skidplane-render|  --help, -h            this text
skidpack|  skidpack --help                    this text
skidpack-gl|  (skidpack runs it for its check and preview commands)
EOF
[ "$failed" = 0 ] && echo "every --help is German under a German locale, options and columns as in English"
exit "$failed"
