// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/media/frame_converter.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace skid::platform {

FrameConverter::FrameConverter(FrameShape frame, FrameShape used, FrameShape target, AVPixelFormat format)
    : frame_(frame), used_(used) {
  // Shrinking averages whole areas, so thin skid marks fade instead of flickering
  // from one frame to the next; at the same size it only converts.
  const bool shrinks = target.width < used.width || target.height < used.height;
  context_ = sws_getContext(used.width, used.height, AV_PIX_FMT_RGBA, target.width, target.height, format,
                            (shrinks ? SWS_AREA : SWS_BICUBIC) | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr,
                            nullptr, nullptr);
  if (context_ != nullptr && format == AV_PIX_FMT_YUV420P)
    sws_setColorspaceDetails(context_, sws_getCoefficients(SWS_CS_DEFAULT), 1, sws_getCoefficients(SWS_CS_ITU709), 0, 0,
                             1 << 16, 1 << 16);
}

FrameConverter::~FrameConverter() { sws_freeContext(context_); }

void FrameConverter::convert(const std::uint8_t* rgbaBottomUp, std::uint8_t* const planes[],
                             const int strides[]) const {
  // The top row is the last in memory: start there and step backwards.
  const int rowBytes = frame_.width * 4;
  const std::uint8_t* top = rgbaBottomUp + static_cast<std::ptrdiff_t>(frame_.height - 1) * rowBytes;
  const std::uint8_t* const source[] = {top, nullptr, nullptr, nullptr};
  const int sourceStrides[] = {-rowBytes, 0, 0, 0};
  sws_scale(context_, source, sourceStrides, 0, used_.height, planes, strides);
}

}  // namespace skid::platform
