// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/pixel_reach.h"

#include <cmath>

#include "platform/seam/gl.h"
#include "render/camera_view.h"

namespace skid {

namespace {

struct ClipPoint {
  float x, y, z, w;
};

ClipPoint toClip(const float* m, Vec3 p) {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14], m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]};
}

}  // namespace

ViewVolume currentViewVolume() {
  ViewVolume view;
  readClipMatrix(view.clip);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  view.width = viewport[2];
  view.height = viewport[3];
  return view;
}

bool mayReachAPixel(const ViewVolume& view, const Vec3* corners, int count) {
  if (view.width <= 0 || view.height <= 0 || count <= 0) return false;
  // The outermost pixel centres lie half a pixel inside the edges; a polygon a
  // quarter pixel beyond them misses them by far more than the GL's rounding.
  const float reachX = 1.0f - 0.5f / static_cast<float>(view.width);
  const float reachY = 1.0f - 0.5f / static_cast<float>(view.height);
  // The near and far planes clip exactly, so only a clear miss counts there.
  constexpr float kDepthMargin = 1e-4f;
  bool right = true, left = true, top = true, bottom = true, beyondFar = true, beforeNear = true;
  for (int i = 0; i < count; ++i) {
    const ClipPoint c = toClip(view.clip, corners[i]);
    right = right && c.x >= reachX * c.w;
    left = left && c.x <= -reachX * c.w;
    top = top && c.y >= reachY * c.w;
    bottom = bottom && c.y <= -reachY * c.w;
    beyondFar = beyondFar && c.z - c.w > kDepthMargin * std::fabs(c.w);
    beforeNear = beforeNear && c.z + c.w < -kDepthMargin * std::fabs(c.w);
  }
  return !(right || left || top || bottom || beyondFar || beforeNear);
}

}  // namespace skid
