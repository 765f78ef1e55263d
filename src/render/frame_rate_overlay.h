// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The frame rate written over the finished scene (--fps): yellow bitmap letters
// in the lower-left corner, 10 dots in from each edge. The scene's GL state is
// left as it was.
#pragma once
#include <string>

#include "render/overlay_picture.h"

namespace skid {

class FrameRateOverlay {
 public:
  // The line over a window of windowWidth x windowHeight pixels, at scale pixels
  // per dot. Needs the context current; the letters are drawn again only when
  // the line or the scale changed.
  void draw(const std::string& line, int windowWidth, int windowHeight, int scale);
  // Needs the context current.
  void release();

 private:
  OverlayPicture picture_;
  std::string shownLine_;
  int shownScale_ = 0;
};

}  // namespace skid
