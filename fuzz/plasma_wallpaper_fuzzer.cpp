// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any text as KDE Plasma's desktop layout (with the current activity it names
// itself), its activity manager's file and its colours, and its lines as the
// names in a wallpaper package: reading never fails, and the picture picked is
// one of the names.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "formats/plasma_wallpaper.h"
#include "formats/wallpaper_package.h"
#include "wallpaper_path_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkWallpaperPath(skid::plasmaDesktopWallpaper(text));
  checkWallpaperPath(skid::plasmaDesktopWallpaper(text, skid::plasmaCurrentActivity(text)));
  skid::plasmaColoursAreDark(text);
  std::vector<std::string> names;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    names.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  const std::optional<std::string> best = skid::bestPackagePicture(names, {1920, 1080});
  if (best && std::find(names.begin(), names.end(), *best) == names.end()) std::abort();
  return 0;
}
