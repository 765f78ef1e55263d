// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/texture_pixels.h"

#include "render/new_texture.h"
#include "render/texture.h"

namespace skid {

void uploadTexturePixels(TexturePixels& pixels, Texture& texture) {
  if (pixels.empty()) return;
  texture.glName = uploadLinearTexture(pixels.width, pixels.height, pixels.rgba.data());
  texture.width = pixels.width;
  texture.height = pixels.height;
  std::vector<std::uint8_t>().swap(pixels.rgba);
}

}  // namespace skid
