// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any text as every file of a small tree of sway configurations: "/c/0" to
// "/c/9" each hold the text with their own digit in front, and "include" lines
// may name them, one by one or as "/c/*", so includes and their loops are
// walked too. Reading never fails, and reads no more files than its bound.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "formats/sway_config.h"
#include "wallpaper_path_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int reads = 0;
  const skid::ConfigFiles files{
      [&](const std::string& path) -> std::optional<std::string> {
        if (++reads > 64) std::abort();
        if (path.size() != 4 || path.compare(0, 3, "/c/") != 0 || path[3] < '0' || path[3] > '9') return std::nullopt;
        return std::string(1, path[3]) + std::string(text);
      },
      [](const std::string& pattern) {
        std::vector<std::string> matches;
        if (pattern == "/c/*") {
          for (char c = '0'; c <= '9'; ++c) matches.push_back(std::string("/c/") + c);
        } else {
          matches.push_back(pattern);
        }
        return matches;
      },
      [](const std::string& name) -> std::optional<std::string> {
        if (name == "HOME") return "/home/u";
        return std::nullopt;
      }};
  checkWallpaperPath(skid::swayWallpaper("/c/0", "/home/u", files));
  return 0;
}
