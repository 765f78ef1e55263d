// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/tga_pixels.h"

#include <algorithm>
#include <cstddef>

#include "formats/alpha_modes.h"
#include "formats/entry_stream.h"
#include "formats/tga.h"
#include "render/texture_pixels.h"

namespace skid {

bool tgaTexturePixels(Image& image, std::int32_t alphaMode, TexturePixels& pixels) {
  const std::size_t bytesPerPixel = image.bytesPerPixel();
  const std::size_t pixelCount =
      static_cast<std::size_t>(std::max(image.width, 0)) * static_cast<std::size_t>(std::max(image.height, 0));
  if (pixelCount == 0 || image.pixels.size() < pixelCount * bytesPerPixel) return false;

  std::vector<std::uint8_t> rgba;
  if (!tryResize(rgba, pixelCount * 4)) return false;
  const std::uint8_t* key = image.pixels.data();
  for (std::size_t i = 0; i < pixelCount; ++i) {
    const std::uint8_t* source = image.pixels.data() + i * bytesPerPixel;
    std::uint8_t* target = rgba.data() + i * 4;
    std::copy(source, source + 3, target);
    target[3] = bytesPerPixel == 4 ? source[3] : bitmapAlpha(alphaMode, source, key);
  }
  pixels.width = image.width;
  pixels.height = image.height;
  pixels.rgba.swap(rgba);
  std::vector<std::uint8_t>().swap(image.pixels);
  return true;
}

}  // namespace skid
