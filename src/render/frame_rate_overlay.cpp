// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/frame_rate_overlay.h"

#include "render/bitmap_text.h"

namespace skid {
namespace {
constexpr int kMarginDots = 10;
constexpr TextColour kYellow{255, 255, 0};
}  // namespace

void FrameRateOverlay::draw(const std::string& line, int windowWidth, int windowHeight, int scale) {
  if (picture_.empty() || line != shownLine_ || scale != shownScale_) {
    const TextPicture text = drawBitmapText(line, kYellow, scale);
    if (text.width == 0) return;
    picture_.upload(text.width, text.height, text.bgra.data());
    shownLine_ = line;
    shownScale_ = scale;
  }
  const int margin = kMarginDots * (picture_.height() / kLetterCellHeight);
  picture_.draw(windowWidth, windowHeight, margin, windowHeight - margin - picture_.height(), 1.0f);
}

void FrameRateOverlay::release() {
  picture_.release();
  shownLine_.clear();
  shownScale_ = 0;
}

}  // namespace skid
