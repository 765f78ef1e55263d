// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the GL was asked to draw, captured in feedback mode: window positions and
// texture coordinates of every vertex of every polygon.
#pragma once
#include <vector>

#include "platform/seam/gl.h"

namespace skid::testing {

struct FeedbackVertex {
  float x, y, z;  // window coordinates
  float s, t;
};

// Runs draw in feedback mode and returns the vertices of the polygons it made,
// three per triangle, in order.
template <typename Draw>
std::vector<FeedbackVertex> captureFeedback(Draw draw, int capacity = 1 << 14) {
  std::vector<GLfloat> buffer(capacity);
  glFeedbackBuffer(capacity, GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint used = glRenderMode(GL_RENDER);
  std::vector<FeedbackVertex> vertices;
  constexpr int kFloatsPerVertex = 3 + 4 + 4;  // position, RGBA colour, STRQ
  for (GLint i = 0; i < used;) {
    const auto token = static_cast<GLint>(buffer[i++]);
    if (token != GL_POLYGON_TOKEN) break;  // only polygons are drawn here
    const auto count = static_cast<GLint>(buffer[i++]);
    for (GLint v = 0; v < count; ++v, i += kFloatsPerVertex)
      vertices.push_back({buffer[i], buffer[i + 1], buffer[i + 2], buffer[i + 7], buffer[i + 8]});
  }
  return vertices;
}

}  // namespace skid::testing
