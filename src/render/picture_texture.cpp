// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/picture_texture.h"

#include "render/picture_loader.h"
#include "render/texture_pixels.h"

namespace skid {

bool decodePicturePixels(const std::uint8_t* bytes, std::size_t count, std::int32_t alphaMode, TexturePixels& pixels) {
  PictureLoader loader;
  if (!loader.openPictureMemory(bytes, count)) return false;
  loader.alphaMode = alphaMode;
  if (!loader.renderPicture()) return false;
  loader.applyAlphaMode();
  loader.handPixelsTo(pixels);
  return true;
}

}  // namespace skid
