// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/render/contact_sheet.h"

#include <algorithm>

namespace skid {
namespace {
constexpr int kGap = 4;
constexpr std::uint8_t kBackground = 40;
}  // namespace

ContactSheet::ContactSheet(int frameCount, int frameWidth, int frameHeight, int thumbnailWidth, int columns)
    : frameCount_(frameCount),
      frameWidth_(frameWidth),
      frameHeight_(frameHeight),
      factor_(std::max(1, frameWidth / std::max(thumbnailWidth, 1))),
      cellWidth_(frameWidth / factor_),
      cellHeight_(frameHeight / factor_),
      columns_(std::min(std::max(columns, 1), std::max(frameCount, 1))) {}

bool ContactSheet::fail(const std::string& why) {
  if (failure_.empty()) failure_ = why;
  png_.reset();  // an unfinished sheet never appears under its name
  return false;
}

bool ContactSheet::open(const std::string& path) {
  if (frameCount_ <= 0 || cellWidth_ <= 0 || cellHeight_ <= 0) return fail("no frame was written");
  const int rows = (frameCount_ + columns_ - 1) / columns_;
  sheetWidth_ = columns_ * (cellWidth_ + kGap) + kGap;
  const int sheetHeight = rows * (cellHeight_ + kGap) + kGap;
  png_ = std::make_unique<platform::PngRowWriter>(path, sheetWidth_, sheetHeight);
  if (!png_->open()) return fail(png_->failure());
  cellRow_.assign(static_cast<std::size_t>(sheetWidth_) * (kGap + cellHeight_) * 4, kBackground);
  return true;
}

bool ContactSheet::add(const std::vector<std::uint8_t>& pixels, int width, int height) {
  if (!png_) return fail("the contact sheet is not open");
  if (width != frameWidth_ || height != frameHeight_ ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return fail("a frame has another size than the first");
  if (added_ >= frameCount_) return fail("more frames came than were announced");
  const int left = kGap + (added_ % columns_) * (cellWidth_ + kGap);
  const int f = factor_;
  // A box filter: every thumbnail pixel is the mean of factor x factor pixels. The
  // frame's bottom row comes first; the cell is stored top line first.
  for (int y = 0; y < cellHeight_; ++y) {
    std::uint8_t* line =
        cellRow_.data() + (static_cast<std::size_t>(kGap + cellHeight_ - 1 - y) * sheetWidth_ + left) * 4;
    for (int x = 0; x < cellWidth_; ++x)
      for (int c = 0; c < 4; ++c) {
        unsigned sum = 0;
        for (int dy = 0; dy < f; ++dy)
          for (int dx = 0; dx < f; ++dx)
            sum += pixels[(static_cast<std::size_t>(y * f + dy) * width + (x * f + dx)) * 4 + c];
        line[x * 4 + c] = static_cast<std::uint8_t>(sum / static_cast<unsigned>(f * f));
      }
  }
  ++added_;
  if (added_ % columns_ == 0 || added_ == frameCount_) return writeCellRow();
  return true;
}

bool ContactSheet::writeCellRow() {
  for (int line = 0; line < kGap + cellHeight_; ++line)
    if (!png_->writeRow(cellRow_.data() + static_cast<std::size_t>(line) * sheetWidth_ * 4))
      return fail(png_->failure());
  std::fill(cellRow_.begin(), cellRow_.end(), kBackground);
  return true;
}

bool ContactSheet::finish() {
  if (!png_) return fail("the contact sheet is not open");
  if (added_ != frameCount_) return fail("fewer frames came than were announced");
  // The gap below the last row of cells.
  for (int line = 0; line < kGap; ++line)
    if (!png_->writeRow(cellRow_.data())) return fail(png_->failure());
  if (!png_->finish()) return fail(png_->failure());
  png_.reset();
  return true;
}

}  // namespace skid
