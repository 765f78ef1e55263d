// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any text as xfconf's file of Xfce's desktop channel: reading never fails.
#include <cstdint>
#include <string_view>

#include "formats/xfce_desktop.h"
#include "wallpaper_path_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkWallpaperPath(skid::xfceDesktopWallpaper(text));
  checkWallpaperPath(skid::xfceDesktopWallpaper(text, skid::xMonitorNamesOf(text.substr(0, 16))));
  return 0;
}
