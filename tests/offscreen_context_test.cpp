// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "platform/seam/gl.h"
#include "support/gl_fixture.h"

namespace skid {
namespace {

class OffscreenContextTest : public testing::GlTest {};

TEST_F(OffscreenContextTest, ClearsAndReadsBackWithGluAvailable) {
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  gluPerspective(45, 1, 0.25, 3000);  // GLU must bind to the same GL
  glFinish();
  EXPECT_EQ(context().pixelFromTop(0, 0), 0xff0000ffu);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace skid
