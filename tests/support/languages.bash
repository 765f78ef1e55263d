# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# english COMMAND... and german COMMAND...: a command (or a function of the
# script) in that language, every variable gettext reads set or cleared. German
# is LANG=de_DE.UTF-8 as a German user has it, where that locale exists, else
# C.UTF-8 with LANGUAGE=de, saying so.
unset LC_MESSAGES LANGUAGE
english() { LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE='' "$@"; }
if locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  german() { LANG=de_DE.UTF-8 LC_ALL='' LANGUAGE='' "$@"; }
else
  echo "de_DE.UTF-8 is not generated here (scripts/setup.sh --tests makes it): German through LANGUAGE"
  german() { LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=de "$@"; }
fi
