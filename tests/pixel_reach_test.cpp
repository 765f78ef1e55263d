// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "platform/seam/gl.h"
#include "render/pixel_reach.h"
#include "support/gl_fixture.h"

namespace skid {
namespace {

// Clip space is the world here: x and y run from -1 to 1 across a viewport of
// 100 x 50 pixels, so a pixel is 0.02 wide and 0.04 high.
ViewVolume flatView() {
  ViewVolume view;
  for (int i = 0; i < 4; ++i) view.clip[i * 5] = 1.0f;
  view.width = 100;
  view.height = 50;
  return view;
}

bool reaches(float x0, float x1, float y0, float y1, float z0 = 0, float z1 = 0) {
  const Vec3 corners[4] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z1}, {x0, y1, z1}};
  return mayReachAPixel(flatView(), corners, 4);
}

TEST(PixelReachTest, OnlyPolygonsClearOfEveryPixelCentreAreLeftOut) {
  const struct {
    const char* what;
    bool reached;
    float x0, x1, y0, y1, z0, z1;
  } cases[] = {
      {"inside", true, -0.5f, 0.5f, -0.5f, 0.5f, 0, 0},
      {"larger than the view", true, -9, 9, -9, 9, 0, 0},
      {"touching the right edge from outside", false, 1, 3, -0.5f, 0.5f, 0, 0},
      {"over the last column's centre", true, 0.985f, 3, -0.5f, 0.5f, 0, 0},
      {"short of the last column's centre by 0.3 px", false, 0.996f, 3, -0.5f, 0.5f, 0, 0},
      {"beyond the left edge", false, -3, -1, -0.5f, 0.5f, 0, 0},
      {"above the top edge", false, -0.5f, 0.5f, 1, 2, 0, 0},
      {"short of the top row's centre by 0.3 rows", false, -0.5f, 0.5f, 0.992f, 2, 0, 0},
      {"below the bottom edge", false, -0.5f, 0.5f, -2, -1, 0, 0},
      {"beyond the far plane", false, -0.5f, 0.5f, -0.5f, 0.5f, 1.01f, 2},
      {"across the far plane", true, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 2},
      {"before the near plane", false, -0.5f, 0.5f, -0.5f, 0.5f, -2, -1.01f},
      {"across the near plane", true, -0.5f, 0.5f, -0.5f, 0.5f, -2, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(reaches(c.x0, c.x1, c.y0, c.y1, c.z0, c.z1), c.reached) << c.what;
}

TEST(PixelReachTest, AnEmptyViewportOrPolygonReachesNothing) {
  ViewVolume empty = flatView();
  empty.width = 0;
  const Vec3 corners[3] = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
  EXPECT_FALSE(mayReachAPixel(empty, corners, 3));
  EXPECT_FALSE(mayReachAPixel(flatView(), corners, 0));
}

class ViewVolumeTest : public testing::GlTest {};

// Under a perspective, from above: the quad under the eye is seen, the one beside
// the view and the one behind the eye are not.
TEST_F(ViewVolumeTest, ReadsTheCurrentMatricesAndViewport) {
  glViewport(0, 0, 64, 32);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, 2.0, 0.25, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0, 10, 0, 0, 0, 0, 0, 0, -1);
  const ViewVolume view = currentViewVolume();
  EXPECT_EQ(view.width, 64);
  EXPECT_EQ(view.height, 32);
  const auto ground = [&](float x0, float x1, float z0, float z1, float y = 0) {
    const Vec3 corners[4] = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
    return mayReachAPixel(view, corners, 4);
  };
  EXPECT_TRUE(ground(-1, 1, -1, 1));
  EXPECT_FALSE(ground(20, 40, -1, 1));
  EXPECT_FALSE(ground(-1, 1, -1, 1, 20));
}

}  // namespace
}  // namespace skid
