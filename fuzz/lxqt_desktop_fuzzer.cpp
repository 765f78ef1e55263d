// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any text as the settings of LXQt's desktop: reading never fails.
#include <cstdint>
#include <string_view>

#include "formats/lxqt_desktop.h"
#include "wallpaper_path_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkWallpaperPath(skid::lxqtDesktopWallpaper(std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
