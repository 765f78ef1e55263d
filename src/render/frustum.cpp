#include "platform/gl.h"
#include "render/camera_view.h"

#include <cmath>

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

void computeFrustum(FrustumPlanes& planes) {
  float clip[16];
  readClipMatrix(clip);
  auto rowOf = [&](int r, int c) { return clip[c * 4 + r]; };
  // Right, left, bottom, top, far, near: the w row plus or minus one other row.
  const struct {
    int row;
    float sign;
  } recipe[6] = {{0, -1}, {0, 1}, {1, 1}, {1, -1}, {2, -1}, {2, 1}};
  for (int p = 0; p < 6; ++p) {
    float* plane = planes.plane[p];
    for (int c = 0; c < 4; ++c) plane[c] = rowOf(3, c) + recipe[p].sign * rowOf(recipe[p].row, c);
    const double len = std::sqrt(double(plane[0]) * plane[0] + double(plane[1]) * plane[1] + double(plane[2]) * plane[2]);
    if (len > 0.0)
      for (int c = 0; c < 4; ++c) plane[c] = static_cast<float>(plane[c] / len);
  }
}

Vec3 pointOnPlane(const FrustumPlanes& planes, int index, float x, float y, float z) {
  if (index < 0 || index > 5) return {};
  const float* p = planes.plane[index];
  // A plane parallel to the solved axis has no such point; the input stays.
  if (index <= 1) {
    if (p[0] != 0.0f) x = -(p[1] * y + p[2] * z + p[3]) / p[0];
  } else if (index <= 3) {
    if (p[1] != 0.0f) y = -(p[0] * x + p[2] * z + p[3]) / p[1];
  } else if (p[2] != 0.0f) {
    z = -(p[0] * x + p[1] * y + p[3]) / p[2];
  }
  return {x, y, z};
}


}  // namespace skid
