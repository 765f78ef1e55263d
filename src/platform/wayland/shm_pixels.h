// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The pixels of a screen copy, in whichever layout the compositor chose, turned
// into the screen picture the saver's ground is made from.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "host/raw_screen_pixels.h"

namespace skid::platform {

struct ShmLayout {
  std::uint32_t format = 0;  // a wl_shm format code
  int width = 0;
  int height = 0;
  int stride = 0;
  bool bottomFirst = false;  // rows stored bottom row first
};

// True for the formats toScreenPixels reads.
bool readableShmFormat(std::uint32_t format);

// Nothing when the format is unknown or the bytes are fewer than the layout says.
std::optional<ScreenPixels> toScreenPixels(const ShmLayout& layout, const std::uint8_t* bytes, std::size_t size);

}  // namespace skid::platform
