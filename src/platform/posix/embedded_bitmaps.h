// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The BMP files of resources/bitmaps, compiled into the program by the build.
#pragma once
#include <cstddef>

namespace skid::platform {

struct EmbeddedBitmap {
  int id;
  const unsigned char* bytes;
  std::size_t size;
};

extern const EmbeddedBitmap kEmbeddedBitmaps[];
extern const std::size_t kEmbeddedBitmapCount;

}  // namespace skid::platform
