// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/screen_stretch.h"

#include <cstring>

namespace skid {

void stretchToTexture(const PixelRows& source, int width, int height, std::vector<std::uint8_t>& out) {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  out.resize(row * static_cast<std::size_t>(height));
  if (source.width <= 0 || source.height <= 0 || source.data == nullptr) {
    for (std::size_t i = 0; i < out.size(); i += 4) std::memcpy(&out[i], "\0\0\0\xff", 4);
    return;
  }
  // The source column of each texture column, worked out once for all rows.
  std::vector<std::size_t> columnOffset(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x)
    columnOffset[static_cast<std::size_t>(x)] =
        static_cast<std::size_t>(static_cast<std::int64_t>(x) * source.width / width) * 4;
  std::int64_t previousY = -1;
  for (int y = 0; y < height; ++y) {
    // Row 0 in memory is the picture's bottom row.
    const std::int64_t sourceY = static_cast<std::int64_t>(height - 1 - y) * source.height / height;
    std::uint8_t* to = out.data() + static_cast<std::size_t>(y) * row;
    if (sourceY == previousY) {
      std::memcpy(to, to - row, row);
      continue;
    }
    previousY = sourceY;
    const std::uint8_t* from = source.data + static_cast<std::ptrdiff_t>(sourceY) * source.stride;
    for (const std::size_t offset : columnOffset) {
      const std::uint8_t* pixel = from + offset;
      to[0] = pixel[2];
      to[1] = pixel[1];
      to[2] = pixel[0];
      to[3] = 255;
      to += 4;
    }
  }
}

}  // namespace skid
