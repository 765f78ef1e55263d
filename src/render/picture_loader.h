// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// One load of a picture into a texture's pixels: open, measure, render at the
// target size, set alpha, hand the pixels on, close. Lives only during the load;
// needs no GL context.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/seam/pictures.h"
#include "render/texture_pixels.h"

namespace skid {

struct PictureLoader {
  std::unique_ptr<platform::Picture> picture;
  int targetWidth = 0;               // the texture's size: the picture's own unless the caller
  int targetHeight = 0;              // sets another before rendering
  std::vector<std::uint8_t> pixels;  // 4 bytes per pixel, bottom row first
  std::int32_t alphaMode = 0;

  // Opens without measuring. A picture drawn at no more than drawnWidth x
  // drawnHeight (0 x 0: its own size) may be decoded at a smaller size. why,
  // when given, receives the reason it does not open.
  bool openPictureFile(const std::string& path, int drawnWidth = 0, int drawnHeight = 0, std::string* why = nullptr);
  // Opens and measures.
  bool openPictureMemory(const std::uint8_t* bytes, std::size_t count);
  void measurePicture();
  // Draws the whole picture upright at the target size; false without a picture
  // or when that size cannot be drawn.
  bool renderPicture();
  void applyAlphaMode();
  // Moves the rendered pixels, with the target size, into the texture's pixels.
  void handPixelsTo(TexturePixels& texturePixels);
};

}  // namespace skid
