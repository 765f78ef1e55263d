// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any text as hyprpaper's configuration: reading never fails.
#include <cstdint>
#include <string_view>

#include "formats/hyprpaper_config.h"
#include "wallpaper_path_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkWallpaperPath(skid::hyprpaperWallpaper(std::string_view(reinterpret_cast<const char*>(data), size), "/home/u"));
  return 0;
}
