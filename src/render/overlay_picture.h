// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A picture drawn over the finished scene, pixel for pixel at a place in the
// window, with an opacity: the lock's password prompt. The scene's GL state is
// left as it was.
#pragma once
#include <cstdint>

namespace skid {

class OverlayPicture {
 public:
  OverlayPicture() = default;
  ~OverlayPicture() { release(); }
  OverlayPicture(const OverlayPicture&) = delete;
  OverlayPicture& operator=(const OverlayPicture&) = delete;

  // width x height pixels, premultiplied blue, green, red, alpha, top row first.
  // Needs the context current.
  void upload(int width, int height, const std::uint8_t* bgra);
  bool empty() const { return texture_ == 0; }
  // With its top-left corner at (x, y) of a window of windowWidth x
  // windowHeight pixels, counted from the top.
  void draw(int windowWidth, int windowHeight, int x, int y, float opacity) const;
  void release();
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::uint32_t texture_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace skid
