// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/help_entries.h"

namespace skid {
namespace {

// Options are indented by two spaces; their descriptions' further lines by far more.
bool continues(std::string_view line) { return line.substr(0, 4) == "    "; }

}  // namespace

std::vector<std::string> helpEntries(std::string_view help) {
  std::vector<std::string> entries;
  while (!help.empty()) {
    const std::size_t end = help.find('\n');
    const std::string_view line = help.substr(0, end);
    if (continues(line) && !entries.empty())
      entries.back().append("\n").append(line);
    else
      entries.emplace_back(line);
    if (end == std::string_view::npos) break;
    help.remove_prefix(end + 1);
  }
  return entries;
}

}  // namespace skid
