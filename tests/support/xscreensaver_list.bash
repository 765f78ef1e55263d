# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# skid_listed FILE: the programs in the programs: list of an XScreenSaver
# settings or app-defaults file, one a line, in order, as XScreenSaver reads them.
skid_listed() {
  awk '
    !on && /^[ \t]*\*?programs:/ { on = 1; sub(/^[^:]*:/, "") }
    on { line = $0; more = sub(/\\$/, "", line); text = text line; if (!more) exit }
    END {
      n = split(text, entries, /\\n/)
      for (i = 1; i <= n; i++) {
        e = entries[i]
        sub(/^[ \t]*-?[ \t]*/, "", e); sub(/^"[^"]*"[ \t]*/, "", e); sub(/^[A-Za-z0-9_-]+:[ \t]*/, "", e)
        split(e, words, /[ \t]+/)
        if (words[1] != "") print words[1]
      }
    }' "$1"
}
