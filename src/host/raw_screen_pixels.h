// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Screen pixels as a compositor hands them over, in one of the layouts it may
// choose, turned into the screen picture the saver's ground is made from. Each
// window system names its layouts in its own codes and maps them here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "host/screen_stretch.h"

namespace skid {

// Where each colour lies: the byte order in memory for the byte-wise layouts,
// the bits of a little-endian word for the packed ones.
enum class RawPixelOrder : std::uint8_t {
  BgrxBytes,        // B, G, R, x
  RgbxBytes,        // R, G, B, x
  XbgrBytes,        // x, B, G, R
  XrgbBytes,        // x, R, G, B
  BgrBytes,         // B, G, R
  RgbBytes,         // R, G, B
  Rgb565Word,       // red in the top 5 of 16 bits, blue in the lowest 5
  Xrgb2101010Word,  // red in bits 20 to 29, blue in bits 0 to 9
  Xbgr2101010Word,  // blue in bits 20 to 29, red in bits 0 to 9
};

struct RawScreenLayout {
  RawPixelOrder order = RawPixelOrder::BgrxBytes;
  int width = 0;
  int height = 0;
  int stride = 0;            // bytes from one row to the next
  bool bottomFirst = false;  // rows stored bottom row first
};

int bytesPerPixel(RawPixelOrder order);

// The bytes the layout covers, stride times height; nothing when the layout is
// empty or its stride cannot hold a row.
std::optional<std::size_t> rawScreenBytes(const RawScreenLayout& layout);

// Nothing when the layout is unusable or the bytes are fewer than it covers.
std::optional<ScreenPixels> toScreenPixels(const RawScreenLayout& layout, const std::uint8_t* bytes, std::size_t size);

}  // namespace skid
