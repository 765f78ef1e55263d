// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/alpha_modes.h"

#include <algorithm>
#include <utility>

namespace skid {
namespace {
bool sameColour(const std::uint8_t* a, const std::uint8_t* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }
std::uint8_t brightest(const std::uint8_t* rgb) { return std::max({rgb[0], rgb[1], rgb[2]}); }
}  // namespace

void applyPictureAlpha(std::vector<std::uint8_t>& pixels, std::int32_t alphaMode) {
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    std::uint8_t* pixel = &pixels[i];
    std::swap(pixel[0], pixel[2]);
    switch (alphaMode) {
      case kAlphaColourKey: pixel[3] = sameColour(pixel, pixels.data()) ? 0 : 255; break;
      case kAlphaFromBrightness: pixel[3] = static_cast<std::uint8_t>(std::min(255.0f, 3.0f * brightest(pixel))); break;
      default: pixel[3] = 255;
    }
  }
}

std::uint8_t bitmapAlpha(std::int32_t alphaMode, const std::uint8_t* rgb, const std::uint8_t* keyRgb) {
  switch (alphaMode) {
    case kAlphaColourKey: return sameColour(rgb, keyRgb) ? 0 : 255;
    case kAlphaFromBrightness: return brightest(rgb);
    default: return 255;
  }
}

}  // namespace skid
