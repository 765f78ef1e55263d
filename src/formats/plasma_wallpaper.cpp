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

std::optional<std::string> plasmaDesktopWallpaper(std::string_view appletsrc, std::string_view currentActivity) {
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
  const bool activityKnown =
      !currentActivity.empty() && std::any_of(containments.begin(), containments.end(), [&](const auto& entry) {
        return isDesktop(entry.second) && entry.second.activityId == currentActivity;
      });
  const Containment* chosen = nullptr;
  std::int64_t chosenScreen = 0;
  for (const auto& [id, c] : containments) {
    const std::optional<std::int64_t> screen = number(c.lastScreen);
    if (!isDesktop(c) || !screen || *screen < 0) continue;
    if (activityKnown && c.activityId != currentActivity) continue;
    if (chosen == nullptr || *screen < chosenScreen) {
      chosen = &c;
      chosenScreen = *screen;
    }
  }
  if (chosen == nullptr || chosen->wallpaperPlugin != kImagePlugin || !chosen->image || chosen->image->empty())
    return std::nullopt;
  return withoutKdeEscapes(*chosen->image);
}

std::string plasmaCurrentActivity(std::string_view kactivitymanagerdrc) {
  std::string current;
  for (const KeyFileEntry& entry : readKeyFileEntries(kactivitymanagerdrc))
    if (entry.group == "main" && entry.key == "currentActivity") current = entry.value;
  return current;
}

bool plasmaColoursAreDark(std::string_view kdeglobals) {
  std::string_view background;
  for (const KeyFileEntry& entry : readKeyFileEntries(kdeglobals))
    if (entry.group == "Colors:Window" && entry.key == "BackgroundNormal") background = entry.value;
  // "r,g,b" or "r,g,b,a"; the brightest of the three is the colour's value.
  std::int64_t brightest = -1;
  for (int channel = 0; channel < 3; ++channel) {
    const std::size_t comma = background.find(',');
    const std::optional<std::int64_t> level = number(background.substr(0, comma));
    if (!level || *level < 0 || *level > 255) return false;
    brightest = std::max(brightest, *level);
    background = comma == std::string_view::npos ? std::string_view() : background.substr(comma + 1);
  }
  return brightest < 128;
}

}  // namespace skid
