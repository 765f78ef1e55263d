// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// XScreenSaver's --fps: the frame rate written in the lower-left corner of the
// picture, in the X server's "fixed" font.
#pragma once
#include <X11/Xlib.h>

#include <cstdint>
#include <string>

namespace skid::platform {

class FpsOverlay {
 public:
  explicit FpsOverlay(Display* display) : display_(display) {}
  ~FpsOverlay();
  FpsOverlay(const FpsOverlay&) = delete;
  FpsOverlay& operator=(const FpsOverlay&) = delete;

  // Counts one frame and draws the rate over it; needs the GL context current.
  void draw(int width, int height);
 private:
  bool loadFont();

  Display* display_;
  XFontStruct* font_ = nullptr;
  unsigned listBase_ = 0;
  int frames_ = 0;
  std::int64_t periodStart_ = 0;
  std::string text_ = "FPS: -";
};

}  // namespace skid::platform
