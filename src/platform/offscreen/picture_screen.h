// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The screen of the offscreen host: what a desktop would have shown when the
// saver started. Either a picture file or a test card of our own that reads
// clearly as a desktop (background, a few windows, a grid).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/seam/desktop.h"
#include "platform/seam/pictures.h"

namespace skid::platform {

class PictureScreen final : public ScreenSource {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  // The test card on a screen of the given size.
  explicit PictureScreen(int width = kDefaultWidth, int height = kDefaultHeight);
  // The picture file on a screen of its own size, or of the given size with the
  // picture stretched over it. valid() is false when the file is no picture.
  explicit PictureScreen(const std::string& path, int width = 0, int height = 0);
  ~PictureScreen() override;

  bool valid() const { return width_ > 0 && height_ > 0; }
  // Why the picture file was refused, when it was.
  const std::string& refusal() const { return refusal_; }
  bool screenSize(int& width, int& height) override;
  bool grab(int width, int height, std::vector<std::uint8_t>& pixels) override;
  // The test card is painted at the first grab and kept until this.
  void releasePicture() override;

 private:
  void paintTestCard();

  std::string refusal_;  // before picture_, which fills it as it is made
  std::unique_ptr<Picture> picture_;
  std::vector<std::uint8_t> card_;
  int width_ = 0;
  int height_ = 0;
};

// The colour of the test card at screen pixel (x, y), y from the top, as R, G, B.
void testCardColour(int x, int y, int width, int height, std::uint8_t rgb[3]);

}  // namespace skid::platform
