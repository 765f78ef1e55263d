// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Texture objects for the ground picture, loaded pictures and the program's own
// bitmaps.
#pragma once
#include <cstdint>

namespace skid {

// A new texture name, bound, with the given wrap mode on both axes, the given
// minification filter and linear magnification.
std::uint32_t bindNewTexture(int wrap, int minFilter);

// A new texture of width x height R, G, B, A pixels (bottom row first), linear
// filtering, no mip-maps, repeating; left bound. Returns its GL name.
std::uint32_t uploadLinearTexture(int width, int height, const std::uint8_t* rgba);

}  // namespace skid
