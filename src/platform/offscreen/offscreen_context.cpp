// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/offscreen/offscreen_context.h"

#include <GL/osmesa.h>

namespace skid::platform {

OffscreenContext::OffscreenContext(int width, int height)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      buffer_(static_cast<std::size_t>(width_) * height_ * 4) {
  // Depth 16 as the saver's pixel format asks; stencil and accumulation unused.
  OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 16, 0, 0, nullptr);
  context_ = context;
  if (context_ && !makeCurrent()) {
    OSMesaDestroyContext(context);
    context_ = nullptr;
  }
}

OffscreenContext::~OffscreenContext() {
  if (context_) OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
}

bool OffscreenContext::makeCurrent() {
  if (!context_) return false;
  return OSMesaMakeCurrent(static_cast<OSMesaContext>(context_), buffer_.data(), GL_UNSIGNED_BYTE, width_, height_) ==
         GL_TRUE;
}

std::uint32_t OffscreenContext::pixelFromTop(int x, int y) const {
  const std::size_t row = static_cast<std::size_t>(height_ - 1 - y);
  const std::uint8_t* p = buffer_.data() + (row * width_ + x) * 4;
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace skid::platform
