// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "sim/view_lens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/seam/gl.h"
#include "render/camera_view.h"
#include "render/gl_state.h"
#include "sim/world.h"
#include "support/gl_fixture.h"

namespace skid {
namespace {

TEST(ViewLens, GroundIsTheTopViewAtFortyUnitsAndIsKept) {
  World world;
  fitGroundToView(world, 800, 600);
  EXPECT_TRUE(world.groundReady);
  EXPECT_NEAR(world.groundHalfDepth, 16.5685, 1e-3);
  EXPECT_NEAR(world.groundHalfWidth, 22.0914, 1e-3);
  fitGroundToView(world, 1600, 600);
  EXPECT_NEAR(world.groundHalfWidth, 22.0914, 1e-3);
}

// Where a side plane of the live view volume meets the plane 40 units in front of
// the eye, as read back from the GL: the right plane is the w row minus the x
// row, the top plane the w row minus the y row, each made unit length.
float sideFromGl(const float clip[16], int row) {
  float plane[4];
  for (int c = 0; c < 4; ++c) plane[c] = clip[c * 4 + 3] - clip[c * 4 + row];
  const double length =
      std::sqrt(double(plane[0]) * plane[0] + double(plane[1]) * plane[1] + double(plane[2]) * plane[2]);
  for (float& p : plane) p = static_cast<float>(p / length);
  const float other = row == 0 ? plane[1] : plane[0];
  return -(other * 0.0f + plane[2] * -40.0f + plane[3]) / plane[row];
}

class ViewLensGl : public testing::GlTest {};

TEST_F(ViewLensGl, ExtentsAreBitForBitThoseOfTheGlProjection) {
  const struct {
    int width, height;
  } sizes[] = {{800, 600},   {1280, 720}, {1920, 1080}, {320, 180}, {3840, 1080},
               {1080, 1920}, {1, 1},      {7, 3001},    {640, 0}};
  for (const auto& size : sizes) {
    setProjection(size.width, size.height, 3000.0f);
    float clip[16];
    readClipMatrix(clip);
    const GroundExtents extents = topViewGroundExtents(size.width, size.height);
    const float width = sideFromGl(clip, 0), depth = sideFromGl(clip, 1);
    EXPECT_EQ(std::memcmp(&extents.halfWidth, &width, sizeof width), 0)
        << size.width << "x" << size.height << ": " << extents.halfWidth << " vs " << width;
    EXPECT_EQ(std::memcmp(&extents.halfDepth, &depth, sizeof depth), 0)
        << size.width << "x" << size.height << ": " << extents.halfDepth << " vs " << depth;
  }
}

}  // namespace
}  // namespace skid
