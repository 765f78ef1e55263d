// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The scene drawn once into a framebuffer as large as the rectangle it spans, then
// copied into the surface of each output that rectangle covers: a Wayland surface
// lies on one output, and drawing the scene twice would run its world twice.
#pragma once
#include "platform/seam/saver_window.h"

namespace skid::platform {

class SpanFramebuffer {
 public:
  SpanFramebuffer() = default;
  ~SpanFramebuffer() { destroy(); }
  SpanFramebuffer(const SpanFramebuffer&) = delete;
  SpanFramebuffer& operator=(const SpanFramebuffer&) = delete;

  // With the context current; false where the driver has no framebuffer objects.
  [[nodiscard]] bool create(int width, int height);
  void destroy();
  bool created() const { return framebuffer_ != 0; }

  // Where the scene draws from now on.
  void drawInto();
  // Copies the part of the span at (x, y, width, height), top-down coordinates in
  // the span, to the whole of the current surface of that size.
  void copyTo(int x, int y, int width, int height) { copyTo(x, y, width, height, width, height); }
  // The same part stretched over a surface of another size.
  void copyTo(int x, int y, int width, int height, int surfaceWidth, int surfaceHeight);

 private:
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace skid::platform
