// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The program's own bitmaps and texts, by their resource numbers (see
// resources/resource.h): 109 the product picture, 110 the car shadow, string 1
// the title.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace skid::platform {

struct ResourceBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes per pixel R, G, B; the top row first
};

bool loadResourceBitmap(int id, ResourceBitmap& bitmap);
// Empty when the program has no such string.
std::string resourceString(int id);

}  // namespace skid::platform
