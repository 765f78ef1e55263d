#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Each program's manual page keeps in step with its --help: every option --help
# names is in the page and the page names none that --help lacks. Each page is
# troff that man formats without a warning.
set -euo pipefail
man_dir=$SKID_SOURCE_DIR/man
status=0
options_of_help() { grep -oE -- '--[a-z][a-z-]*[a-z]' | sort -u; }
options_of_page() { grep -oE -- '\\-\\-[a-z]([a-z]|\\-)*[a-z]' | sed 's/\\-/-/g' | sort -u; }

for page in skidplane.6 skidplane-settings.1 skidplane-render.1 skidpack.1; do
  program=${page%.*}
  if [ ! -x "$SKID_BIN_DIR/$program" ]; then
    echo "$program: not built here, its page is not compared"
    continue
  fi
  help=$(timeout 20 "$SKID_BIN_DIR/$program" --help)
  # skidpack's build command lists its own options.
  [ "$program" = skidpack ] && help+=$'\n'$(timeout 20 "$SKID_BIN_DIR/skidpack" build 2>&1 || true)
  missing=$(comm -23 <(options_of_help <<<"$help") <(options_of_page <"$man_dir/$page"))
  extra=$(comm -13 <(options_of_help <<<"$help") <(options_of_page <"$man_dir/$page"))
  if [ -n "$missing$extra" ]; then
    echo "$page is out of step with $program --help:"
    [ -z "$missing" ] || echo "  not in the page: $(tr '\n' ' ' <<<"$missing")"
    [ -z "$extra" ] || echo "  not in --help: $(tr '\n' ' ' <<<"$extra")"
    status=1
  fi
  if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man_dir/$page" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || { echo "$page: $warnings"; status=1; }
  fi
  echo "$page: $(options_of_help <<<"$help" | wc -l) options, in step"
done
exit $status
