#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Brings the catalogues up to date with the code: the template po/skidplane.pot
# made anew from the messages table and the dialog (read by skidplane-texts),
# the texts the code hands to translate(), and the lock prompt's lines; then
# every po/*.po merged with it, new texts untranslated and gone ones dropped.
# Translate what tests/scripts/translations.sh then lists, and run it again.
#   po/update.sh [BUILD_DIR]            (default: build/ beside po/)
#   po/update.sh --template FILE [BUILD_DIR]   only writes the template to FILE
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
template=$here/po/skidplane.pot
merge=true
if [ "${1:-}" = --template ]; then
  template=$2
  merge=false
  shift 2
fi
build=${1:-$here/build}
texts=$build/bin/skidplane-texts
if [ ! -x "$texts" ] || $merge; then cmake --build "$build" --target skidplane-texts >/dev/null; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$texts" >"$work/tables.pot"
cd "$here"
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=translate --add-comments=TRANSLATORS: \
  -o "$work/code.pot" src/platform/gtk/*.cpp src/platform/wayland/*.cpp src/platform/wayland_lock/*.cpp \
  src/apps/settings/*.cpp \
  2>"$work/xgettext.log"
# The settings dialog's menu entry: its name, comment and search words.
xgettext --from-code=UTF-8 --language=Desktop -o "$work/menu.pot" src/apps/settings/skidplane-settings.desktop
# Every text of the lock prompt's file is a line the prompt shows.
xgettext --from-code=UTF-8 --language=C++ --extract-all -o "$work/lock.pot" src/lock/lock_prompt.cpp \
  2>>"$work/xgettext.log"
# xgettext warns of every text that is not plain ASCII; the catalogues are UTF-8.
grep -v -e 'non-ASCII' -e 'character encoding' -e 'different from yours' -e 'pure ASCII msgid' -e '^ *[^ :]*$' \
  "$work/xgettext.log" >&2 || true
sed -i 's/charset=CHARSET/charset=UTF-8/' "$work/code.pot" "$work/lock.pot" "$work/menu.pot"
msgcat --use-first --sort-output "$work/tables.pot" "$work/code.pot" "$work/lock.pot" "$work/menu.pot" \
  -o "$work/all.pot"
# No line numbers: they would change the template with every edit of the code.
{
  printf '# The texts of 3D Skidplane to translate; po/update.sh makes this file.\n'
  # REUSE-IgnoreStart
  printf '# SPDX-FileCopyrightText: 2026 Mirthwerk\n# SPDX-License-Identifier: MIT\n#\n'
  # REUSE-IgnoreEnd
  msgcat --no-location "$work/all.pot"
} >"$template"
$merge || exit 0
for catalogue in po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-location "$catalogue" "$template"
done
echo "updated $template and $(ls po/*.po | wc -l) catalogues"
