#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The catalogues of po/: each compiles clean under msgfmt --check, and each
# translates every text the messages table, the dialog and the code hand to
# translate(). The list of texts is made from the code as po/update.sh makes it,
# so a message added without its translations fails here, named per language.
set -euo pipefail
for tool in msgfmt xgettext msgcat python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (package gettext)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check() { python3 "$SKID_SOURCE_DIR/tests/support/catalogue_check.py" "$@"; }

catalogues=("$SKID_SOURCE_DIR"/po/*.po)
languages=$(grep -v '^#' "$SKID_SOURCE_DIR/po/LINGUAS" | tr -s ' \n' '\n' | sort | xargs)
[ "$languages" = "$(basename -s .po "${catalogues[@]}" | sort | xargs)" ] ||
  { echo "po/LINGUAS names \"$languages\", po/ holds ${catalogues[*]}"; exit 1; }
[ "${#catalogues[@]}" -eq 10 ] || { echo "expected 10 catalogues, found ${#catalogues[@]}"; exit 1; }
for catalogue in "${catalogues[@]}"; do
  msgfmt --check --check-accelerators=_ -o /dev/null "$catalogue" ||
    { echo "msgfmt --check refuses $catalogue"; exit 1; }
done

bash "$SKID_SOURCE_DIR/po/update.sh" --template "$work/now.pot" "$SKID_BUILD_DIR"
for text in "Unable to save settings!" "Number of Cars" "Wrong password. Try again." "Load Random Image" \
  "No Data Files Found!" "Usage: skidplane-settings"; do
  grep -qF "$text" "$work/now.pot" || { echo "the template lacks \"$text\""; exit 1; }
done
check "$work/now.pot" "${catalogues[@]}"

# The check catches a text that came without its translations, and a
# translation that lost what the program fills in.
printf '\nmsgid "A message nobody translated yet"\nmsgstr ""\n' >>"$work/now.pot"
if check "$work/now.pot" "${catalogues[@]}" >"$work/missing.txt"; then
  echo "a text without translations went unnoticed"; exit 1
fi
[ "$(grep -c "untranslated: 'A message nobody translated yet'" "$work/missing.txt")" -eq 10 ] ||
  { echo "the untranslated text is not listed for every language:"; cat "$work/missing.txt"; exit 1; }
sed 's/^msgstr "Es gibt kein Fenster {}, in dem er laufen kann."$/msgstr "Kein Fenster."/' \
  "$SKID_SOURCE_DIR/po/de.po" >"$work/de.po"
if check "$work/now.pot" "$work/de.po" >"$work/broken.txt"; then echo "a lost {} went unnoticed"; exit 1; fi
grep -qF "loses its {}: 'There is no window {} to run in.'" "$work/broken.txt" ||
  { echo "the lost {} is not named:"; cat "$work/broken.txt"; exit 1; }
# The menu entry carries every language's name for the dialog.
if [ -f "$SKID_BUILD_DIR/applications/skidplane-settings.desktop" ]; then
  entry=$SKID_BUILD_DIR/applications/skidplane-settings.desktop
  for language in $languages; do
    grep -q "^Name\[$language\]=" "$entry" || { echo "the menu entry has no name in $language"; exit 1; }
  done
  if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
fi
echo "translations: ${#catalogues[@]} catalogues clean under msgfmt --check, each complete for" \
  "$(($(grep -c "^msgid " "$work/now.pot") - 2)) texts of the template"
