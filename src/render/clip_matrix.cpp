// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/gl.h"
#include "render/camera_view.h"

namespace skid {

void readClipMatrix(float clip[16]) {
  float projection[16];
  float modelView[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += double(projection[k * 4 + row]) * modelView[column * 4 + k];
      clip[column * 4 + row] = static_cast<float>(sum);
    }
}

}  // namespace skid
