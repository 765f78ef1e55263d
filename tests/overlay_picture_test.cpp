// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/overlay_picture.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/seam/gl.h"
#include "support/gl_fixture.h"

namespace skid {
namespace {

class OverlayPictureTest : public testing::GlTest {
 protected:
  OverlayPictureTest() : GlTest(16, 8) {}

  // The pixel at (x, y) counted from the top, as R, G, B.
  std::array<int, 3> at(int x, int y) {
    std::uint8_t rgba[4] = {};
    glReadPixels(x, 8 - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
  }
  void clearGreen() {
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
};

// A 2 x 2 picture in premultiplied B, G, R, A, top row first: opaque blue, white
// at half cover; nothing, opaque red.
constexpr std::uint8_t kPicture[] = {255, 0, 0, 255, 128, 128, 128, 128, 0, 0, 0, 0, 0, 0, 255, 255};

TEST_F(OverlayPictureTest, LandsPixelForPixelWhereAskedAndBlendsPremultiplied) {
  OverlayPicture overlay;
  overlay.upload(2, 2, kPicture);
  clearGreen();
  overlay.draw(16, 8, 5, 3, 1.0f);
  EXPECT_EQ(at(5, 3), (std::array<int, 3>{0, 0, 255}));
  EXPECT_NEAR(at(6, 3)[0], 128, 1);  // white over green, half each
  EXPECT_NEAR(at(6, 3)[1], 255, 1);
  EXPECT_EQ(at(5, 4), (std::array<int, 3>{0, 255, 0}));  // see-through
  EXPECT_EQ(at(6, 4), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(4, 3), (std::array<int, 3>{0, 255, 0}));  // nothing outside it
  EXPECT_EQ(at(7, 4), (std::array<int, 3>{0, 255, 0}));

  clearGreen();
  overlay.draw(16, 8, 5, 3, 0.5f);  // fading: half of it over the scene
  EXPECT_NEAR(at(6, 4)[0], 128, 1);
  EXPECT_NEAR(at(6, 4)[1], 128, 1);
}

TEST_F(OverlayPictureTest, LeavesTheScenesStateAsItWas) {
  OverlayPicture overlay;
  overlay.upload(2, 2, kPicture);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glViewport(1, 1, 4, 4);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 3, 0, 3, -1, 1);
  GLfloat projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  overlay.draw(16, 8, 0, 0, 1.0f);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 4);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_PROJECTION);
  GLfloat after[16];
  glGetFloatv(GL_PROJECTION_MATRIX, after);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], projection[i]) << i;
  overlay.release();
  EXPECT_TRUE(overlay.empty());
}

}  // namespace
}  // namespace skid
