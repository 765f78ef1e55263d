// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/picture_loader.h"

#include <utility>

#include "formats/alpha_modes.h"

namespace skid {

bool PictureLoader::openPictureFile(const std::string& path, int drawnWidth, int drawnHeight, std::string* why) {
  picture = platform::Picture::openFile(path, drawnWidth, drawnHeight, why);
  return picture != nullptr;
}

bool PictureLoader::openPictureMemory(const std::uint8_t* bytes, std::size_t count) {
  picture = platform::Picture::openMemory(bytes, count);
  if (!picture) return false;
  measurePicture();
  return true;
}

void PictureLoader::measurePicture() {
  targetWidth = picture ? picture->width() : 0;
  targetHeight = picture ? picture->height() : 0;
}

bool PictureLoader::renderPicture() {
  pixels.clear();
  return picture && picture->render(targetWidth, targetHeight, pixels);
}

void PictureLoader::applyAlphaMode() { applyPictureAlpha(pixels, alphaMode); }

void PictureLoader::handPixelsTo(TexturePixels& texturePixels) {
  texturePixels.width = targetWidth;
  texturePixels.height = targetHeight;
  texturePixels.rgba = std::move(pixels);
  pixels = {};
}

}  // namespace skid
