// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/prompt_on_ground.h"

#include <algorithm>
#include <cstring>

namespace skid::platform {

void drawPromptOnGround(std::uint8_t* pixels, int width, int height, int stride, const PromptPixels& prompt) {
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::size_t>(y) * stride);
    std::fill(row, row + width, kMinimalLockGround);
  }
  if (prompt.pixels == nullptr) return;
  const int left = (width - prompt.width) / 2;
  const int top = height * 3 / 5 - prompt.height / 2;
  const int firstX = std::max(0, -left);
  const int lastX = std::min(prompt.width, width - left);
  const int firstY = std::max(0, -top);
  const int lastY = std::min(prompt.height, height - top);
  // Premultiplied source over the opaque ground, channel by channel; both keep
  // blue, green, red in their first three bytes.
  for (int y = firstY; y < lastY; ++y) {
    const std::uint8_t* from = prompt.pixels + (static_cast<std::size_t>(y) * prompt.width + firstX) * 4;
    std::uint8_t* to =
        pixels + static_cast<std::size_t>(top + y) * stride + static_cast<std::size_t>(left + firstX) * 4;
    for (int x = firstX; x < lastX; ++x, from += 4, to += 4) {
      const int keep = 255 - from[3];
      for (int channel = 0; channel < 3; ++channel)
        to[channel] = static_cast<std::uint8_t>(from[channel] + (to[channel] * keep + 127) / 255);
    }
  }
}

}  // namespace skid::platform
