// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// How each loader turns its pixels' colours into alpha. Mode 0 (and any unknown
// mode) is opaque, 1 is a colour key, 2 is alpha from brightness.
#pragma once
#include <cstdint>
#include <vector>

namespace skid {

enum AlphaMode : std::int32_t { kAlphaOpaque = 0, kAlphaColourKey = 1, kAlphaFromBrightness = 2 };

// Picture pixels of 4 bytes B, G, R, x become R, G, B, A. The colour key is the
// first pixel in memory (the picture's bottom-left one), so it always becomes
// transparent itself; brightness counts three times: min(255, 3 x max(R, G, B)).
void applyPictureAlpha(std::vector<std::uint8_t>& pixels, std::int32_t alphaMode);

// The alpha of one resource-bitmap or TGA pixel given as R, G, B: the key is the
// image's first pixel (a bitmap's top-left one), and brightness counts once: max(R, G, B).
std::uint8_t bitmapAlpha(std::int32_t alphaMode, const std::uint8_t* rgb, const std::uint8_t* keyRgb);

}  // namespace skid
