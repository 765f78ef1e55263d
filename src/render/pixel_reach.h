// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Whether flat geometry can reach the centre of any pixel of the viewport,
// decided on the CPU so that what cannot is never handed to the GL.
#pragma once
#include "core/math3d.h"

namespace skid {

struct ViewVolume {
  float clip[16] = {};  // projection times model-view, column by column as the GL keeps them
  int width = 0;        // the viewport in pixels
  int height = 0;
};

// The current matrices and viewport.
ViewVolume currentViewVolume();

// False only when the convex polygon lies wholly beyond one side of the view: a
// quarter pixel or more outside the outermost pixel centres, or past the near or
// far plane. Such a polygon gives no fragment, so leaving it out changes no pixel.
bool mayReachAPixel(const ViewVolume& view, const Vec3* corners, int count);

}  // namespace skid
