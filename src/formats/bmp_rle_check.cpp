// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/bmp_rle_check.h"

#include "core/little_endian.h"

namespace skid {
namespace {

constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;

// Walks the runs; x and y count pixels from the left and rows from the bottom.
bool runsStayInside(const std::uint8_t* data, std::size_t size, std::int64_t width, std::int64_t height,
                    bool fourBits) {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::size_t i = 0;
  while (i + 1 < size) {
    const std::uint8_t count = data[i];
    const std::uint8_t code = data[i + 1];
    i += 2;
    if (count > 0) {  // a run of one colour (two alternating ones for RLE4)
      if (y >= height || x + count > width) return false;
      x += count;
    } else if (code == 0) {  // end of line
      x = 0;
      ++y;
    } else if (code == 1) {  // end of bitmap
      return true;
    } else if (code == 2) {            // move right and up
      if (i + 1 >= size) return true;  // cut short: what is there is inside
      x += data[i];
      y += data[i + 1];
      i += 2;
      if (x > width || y > height) return false;
    } else {  // literal pixels, padded to a 16-bit boundary
      if (y >= height || x + code > width) return false;
      x += code;
      std::size_t bytes = fourBits ? (code + 1u) / 2u : code;
      i += (bytes + 1u) & ~std::size_t{1};
    }
  }
  return true;
}

}  // namespace

bool bmpRunsStayInside(const std::uint8_t* bytes, std::size_t size) {
  if (size < 54 || bytes[0] != 'B' || bytes[1] != 'M') return true;
  const std::uint32_t headerSize = loadU32(bytes + 14);
  if (headerSize < 40) return true;  // the OS/2 header knows no runs
  const std::uint32_t compression = loadU32(bytes + 30);
  const std::uint16_t bitsPerPixel = loadU16(bytes + 28);
  const bool rle8 = compression == kRle8 && bitsPerPixel == 8;
  const bool rle4 = compression == kRle4 && bitsPerPixel == 4;
  if (!rle8 && !rle4) return true;
  const std::int32_t width = loadI32(bytes + 18);
  const std::int32_t height = loadI32(bytes + 22);
  const std::uint32_t offset = loadU32(bytes + 10);
  if (width <= 0 || height <= 0 || offset >= size) return false;  // runs are only stored bottom-up
  return runsStayInside(bytes + offset, size - offset, width, height, rle4);
}

}  // namespace skid
