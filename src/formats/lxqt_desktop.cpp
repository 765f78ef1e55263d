// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/lxqt_desktop.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "formats/key_file.h"
#include "formats/utf8.h"

namespace skid {
namespace {

// Qt's settings text: parts in double quotes keep their commas and spaces, and a
// backslash escapes a quote, a backslash, a control character or a character by
// its hex code (\x followed by up to four digits). None for a list (an unquoted
// comma) or a value of another type ("@Variant(...)").
std::optional<std::string> qtText(std::string_view value) {
  if (!value.empty() && value.front() == '@' && value.substr(0, 2) != "@@") return std::nullopt;
  std::string out;
  bool quoted = false;
  for (std::size_t i = value.substr(0, 2) == "@@" ? 1 : 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      return std::nullopt;
    } else if (c != '\\' || i + 1 == value.size()) {
      out += c;
    } else {
      const char e = value[++i];
      switch (e) {
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case 'x': {
          std::uint32_t code = 0;
          const char* from = value.data() + i + 1;
          const char* to = value.data() + std::min(value.size(), i + 5);
          const auto [end, error] = std::from_chars(from, to, code, 16);
          if (error != std::errc() || code == 0) return std::nullopt;
          appendUtf8(out, code);
          i += static_cast<std::size_t>(end - from);
          break;
        }
        default: out += e;
      }
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> lxqtDesktopWallpaper(std::string_view settingsConf) {
  std::optional<std::string_view> wallpaper;
  bool none = false;
  for (const KeyFileEntry& entry : readKeyFileEntries(settingsConf)) {
    if (entry.group != "Desktop") continue;
    if (entry.key == "Wallpaper") wallpaper = entry.value;
    if (entry.key == "WallpaperMode") none = entry.value == "none";
  }
  if (!wallpaper || none) return std::nullopt;
  std::optional<std::string> text = qtText(*wallpaper);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

}  // namespace skid
