// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Image files for pack entries: TGA (types 2 and 10, 24 or 32 bits, the forms the
// saver decodes) and 24-bit BMP (a picture-file entry). Both store the picture's
// bottom row first, so a texture comes out upright.
#pragma once
#include <cstdint>
#include <vector>

#include "image.h"

namespace skid::content {

enum class TgaCompression { None, RunLength };

// No ID field, no colour map, zero origin fields; 24 bits drop the alpha.
std::vector<std::uint8_t> encodeTga(const Image& image, int bitsPerPixel, TgaCompression compression);
// Uncompressed BI_RGB, rows padded to four bytes.
std::vector<std::uint8_t> encodeBmp(const Image& image);

}  // namespace skid::content
