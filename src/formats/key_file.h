// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lines of an INI-like settings file, as KDE's and Qt's settings write them:
// "[group]" headers and "key=value" entries. Values come back raw: each writer
// escapes in its own way, and every entry points into the text it was read from.
#pragma once
#include <string_view>
#include <vector>

namespace skid {

struct KeyFileEntry {
  // What stands between the header's first "[" and its last "]": KDE's nested
  // groups keep their inner brackets ("Containments][1][General").
  std::string_view group;
  std::string_view key;
  std::string_view value;
};

// Entries in file order. Blank lines, comments ("#" or ";" first) and lines that
// are neither a header nor an entry are passed over. A key's options in KDE's
// form ("Image[$e]") are dropped from its name.
std::vector<KeyFileEntry> readKeyFileEntries(std::string_view text);

}  // namespace skid
