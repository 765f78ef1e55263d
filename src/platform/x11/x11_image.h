// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Pixels of a window or pixmap, whatever the server's pixel layout. Through
// shared memory (MIT-SHM) where the server offers it, so a whole screen is not
// copied through the socket; over the socket where not (a remote display).
#pragma once
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "host/screen_stretch.h"

namespace skid::platform {

class DrawableImage {
 public:
  // The rectangle of the drawable; nothing when the drawable is gone or the
  // rectangle lies outside it.
  static std::unique_ptr<DrawableImage> read(Display* display, Drawable drawable, int x, int y, int width, int height);
  ~DrawableImage();
  DrawableImage(const DrawableImage&) = delete;
  DrawableImage& operator=(const DrawableImage&) = delete;

  // B, G, R, x bytes, top row first; valid while this image lives.
  PixelRows pixels() const { return pixels_; }

 private:
  DrawableImage(Display* display, XImage* image, const XShmSegmentInfo* segment);
  void takeLayout();

  Display* display_;
  XImage* image_;
  XShmSegmentInfo segment_{};
  bool shared_ = false;
  // The pixels converted, when the server's layout is not B, G, R, x already.
  std::vector<std::uint8_t> converted_;
  PixelRows pixels_;
};

}  // namespace skid::platform
