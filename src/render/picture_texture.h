// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Picture files and resource bitmaps made into the pixels of textures, without
// the GL; and the mip-mapped texture the program's bitmaps become.
#pragma once
#include <cstddef>
#include <cstdint>

namespace skid {

struct TexturePixels;

// A picture held in memory (a package's picture-file entry) at the picture's own
// size, alpha made by alphaMode. False when the bytes are no picture.
bool decodePicturePixels(const std::uint8_t* bytes, std::size_t count, std::int32_t alphaMode, TexturePixels& pixels);

// One of the program's own bitmaps (109 the product picture, 110 the car shadow),
// the bottom row first; false when it cannot be had.
bool decodeBitmapPixels(int resourceId, std::int32_t alphaMode, TexturePixels& pixels);
// A mip-mapped, clamped texture of the pixels; 0 for empty pixels. Needs the GL
// context current.
std::uint32_t uploadMipmappedTexture(const TexturePixels& pixels);

}  // namespace skid
