// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/captured_screen_source.h"

namespace skid {

const PixelRows* CapturedScreenSource::picture() {
  if (!taken_) {
    taken_ = true;
    picture_ = capture();
  }
  return picture_ ? &*picture_ : nullptr;
}

void CapturedScreenSource::releasePicture() {
  taken_ = true;
  picture_.reset();
  releaseCapture();
}

bool CapturedScreenSource::screenSize(int& width, int& height) {
  const PixelRows* rows = picture();
  if (rows == nullptr) return false;
  width = rows->width;
  height = rows->height;
  return true;
}

bool CapturedScreenSource::grab(int width, int height, std::vector<std::uint8_t>& pixels) {
  const PixelRows* rows = picture();
  if (rows == nullptr || width <= 0 || height <= 0) return false;
  stretchToTexture(*rows, width, height, pixels);
  return true;
}

}  // namespace skid
