// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// An OpenGL context without a window (OSMesa): the renderer of skidplane-render,
// the tests and the benchmarks.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace skid::platform {

class OffscreenContext {
 public:
  // A colour buffer of width x height with a 16-bit depth buffer, made current.
  // Check valid() afterwards: creation fails without OSMesa or memory.
  OffscreenContext(int width, int height);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool valid() const { return context_ != nullptr; }
  bool makeCurrent();
  int width() const { return width_; }
  int height() const { return height_; }

  // The colour buffer as RGBA bytes, bottom row first, as OpenGL stores it.
  const std::vector<std::uint8_t>& pixels() const { return buffer_; }
  // One pixel, x from the left and y from the top of the picture.
  std::uint32_t pixelFromTop(int x, int y) const;

 private:
  void* context_ = nullptr;
  int width_;
  int height_;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace skid::platform
