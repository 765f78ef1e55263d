// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/captured_screen_source.h"

namespace skid::platform {

const ScreenPixels* CapturedScreenSource::picture() {
  if (!taken_) {
    taken_ = true;
    picture_ = capture();
  }
  return picture_ ? &*picture_ : nullptr;
}

bool CapturedScreenSource::screenSize(int& width, int& height) {
  const ScreenPixels* pixels = picture();
  if (pixels == nullptr) return false;
  width = pixels->width;
  height = pixels->height;
  return true;
}

bool CapturedScreenSource::grab(int width, int height, std::vector<std::uint8_t>& pixels) {
  const ScreenPixels* source = picture();
  if (source == nullptr || width <= 0 || height <= 0) return false;
  stretchToTexture(source->rows(), width, height, pixels);
  return true;
}

}  // namespace skid::platform
