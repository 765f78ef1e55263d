// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/key_file.h"

namespace skid {
namespace {

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<KeyFileEntry> readKeyFileEntries(std::string_view text) {
  std::vector<KeyFileEntry> entries;
  std::string_view group;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[') {
      if (line.back() == ']') group = line.substr(1, line.size() - 2);
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view key = trimmed(line.substr(0, equals));
    const std::size_t options = key.find("[$");
    if (options != std::string_view::npos) key = key.substr(0, options);
    if (key.empty()) continue;
    entries.push_back({group, key, trimmed(line.substr(equals + 1))});
  }
  return entries;
}

}  // namespace skid
