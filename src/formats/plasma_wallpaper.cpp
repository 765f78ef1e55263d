// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/plasma_wallpaper.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>

#include "formats/key_file.h"

namespace skid {
namespace {

constexpr std::string_view kContainments = "Containments][";
constexpr std::string_view kImagePlugin = "org.kde.image";
constexpr std::string_view kImageGroup = "][Wallpaper][org.kde.image][General";

struct Containment {
  std::string_view activityId;
  std::string_view formFactor;
  std::string_view plugin;
  std::string_view wallpaperPlugin = kImagePlugin;
  std::string_view lastScreen;
  std::optional<std::string_view> image;
};

std::optional<std::int64_t> number(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// KDE's escapes: \s for a space, \t, \n, \r, \\ and \xHH; any other escaped
// character stands for itself.
std::string withoutKdeEscapes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    switch (c) {
      case 's': out += ' '; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 'x': {
        std::uint8_t byte = 0;
        const char* from = text.data() + i + 1;
        const char* to = text.data() + std::min(text.size(), i + 3);
        const auto [end, error] = std::from_chars(from, to, byte, 16);
        if (error != std::errc() || end != to || to - from != 2) {
          out += c;
          break;
        }
        out += static_cast<char>(byte);
        i += 2;
        break;
      }
      default: out += c;
    }
  }
  return out;
}

bool isDesktop(const Containment& c) {
  return !c.activityId.empty() && (c.formFactor.empty() || c.formFactor == "0") && c.plugin != "org.kde.panel";
}

}  // namespace

std::optional<std::string> plasmaDesktopWallpaper(std::string_view appletsrc) {
  std::map<std::int64_t, Containment> containments;
  for (const KeyFileEntry& entry : readKeyFileEntries(appletsrc)) {
    if (entry.group.substr(0, kContainments.size()) != kContainments) continue;
    const std::string_view rest = entry.group.substr(kContainments.size());
    const std::size_t close = rest.find(']');
    const std::optional<std::int64_t> id = number(rest.substr(0, close));
    if (!id) continue;
    Containment& c = containments[*id];
    if (close == std::string_view::npos) {
      if (entry.key == "activityId") c.activityId = entry.value;
      if (entry.key == "formfactor") c.formFactor = entry.value;
      if (entry.key == "plugin") c.plugin = entry.value;
      if (entry.key == "wallpaperplugin") c.wallpaperPlugin = entry.value;
      if (entry.key == "lastScreen") c.lastScreen = entry.value;
    } else if (rest.substr(close) == kImageGroup && entry.key == "Image") {
      c.image = entry.value;
    }
  }
  const Containment* chosen = nullptr;
  std::int64_t chosenScreen = 0;
  for (const auto& [id, c] : containments) {
    const std::optional<std::int64_t> screen = number(c.lastScreen);
    if (!isDesktop(c) || !screen || *screen < 0) continue;
    if (chosen == nullptr || *screen < chosenScreen) {
      chosen = &c;
      chosenScreen = *screen;
    }
  }
  if (chosen == nullptr || chosen->wallpaperPlugin != kImagePlugin || !chosen->image || chosen->image->empty())
    return std::nullopt;
  return withoutKdeEscapes(*chosen->image);
}

}  // namespace skid
