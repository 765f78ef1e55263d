// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Rendered frames (RGBA, bottom row first, as OpenGL reads them back) turned
// upright into what an encoder takes: another pixel layout, another size, or both.
#pragma once
#include <cstdint>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct SwsContext;

namespace skid::platform {

struct FrameShape {
  int width;
  int height;
};

class FrameConverter {
 public:
  // Takes the top-left used.width x used.height pixels of each frame and scales
  // them to target in format. For a YUV target the colours are BT.709 in video
  // range, as the encoders' streams are tagged. Check valid() after making one.
  FrameConverter(FrameShape frame, FrameShape used, FrameShape target, AVPixelFormat format);
  ~FrameConverter();
  FrameConverter(const FrameConverter&) = delete;
  FrameConverter& operator=(const FrameConverter&) = delete;

  bool valid() const { return context_ != nullptr; }
  void convert(const std::uint8_t* rgbaBottomUp, std::uint8_t* const planes[], const int strides[]) const;

 private:
  FrameShape frame_;
  FrameShape used_;
  SwsContext* context_ = nullptr;
};

}  // namespace skid::platform
