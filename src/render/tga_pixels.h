// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A decoded TGA made into the pixels its texture receives.
#pragma once
#include <cstdint>

namespace skid {

struct Image;
struct TexturePixels;

// The image's pixels with their alpha, and the image's own pixels freed. A
// 32-bit image keeps its own alpha; otherwise alphaMode decides as for a resource
// bitmap (bitmapAlpha, the key being the first pixel in file order). False for an
// image without pixels, or when memory for the texture's runs out.
bool tgaTexturePixels(Image& image, std::int32_t alphaMode, TexturePixels& pixels);

}  // namespace skid
