// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/backdrop_cache.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/seam/gl.h"
#include "render/background_texture.h"
#include "render/gl_state.h"
#include "render/ground.h"
#include "render/new_texture.h"
#include "support/gl_fixture.h"

namespace skid {
namespace {

TEST(BackdropBands, CoverTheFrameInFewPowerOfTwoTextures) {
  struct Case {
    std::int32_t width, height, maxTextureSize;
    std::vector<std::int32_t> heights;  // each band's, in order
    std::int32_t textureWidth;
  };
  const Case cases[] = {
      {1920, 1080, 16384, {1024, 64}, 2048},  // what is left under 64 rows is rounded up
      {320, 240, 16384, {256}, 512},          // a height just under a power of two is rounded up
      {1280, 720, 16384, {512, 128, 64, 16}, 2048},
      {100, 5000, 2048, {2048, 2048, 512, 256, 128, 8}, 128},  // none beyond the largest texture
      {1, 1, 1, {1}, 1},
      {5000, 100, 4096, {}, 0},  // too wide for any texture
      {0, 100, 4096, {}, 0},
      {100, -1, 4096, {}, 0},
  };
  for (const Case& c : cases) {
    const auto bands = backdropBands(c.width, c.height, c.maxTextureSize);
    std::vector<std::int32_t> heights;
    std::int32_t row = 0;
    for (const BackdropBand& band : bands) {
      EXPECT_EQ(band.firstRow, row);
      EXPECT_EQ(band.textureWidth, c.textureWidth);
      heights.push_back(band.textureHeight);
      row += band.textureHeight;
    }
    EXPECT_EQ(heights, c.heights) << c.width << "x" << c.height << " up to " << c.maxTextureSize;
  }
}

// A ground in perspective from above, smaller than the frame, over a picture of
// noise: any texel out of place shows.
class BackdropCacheTest : public testing::GlTest {
 protected:
  BackdropCacheTest() : GlTest(96, 64) {}
  void SetUp() override {
    GlTest::SetUp();
    initGlFixedState();
    glEnable(GL_TEXTURE_2D);
    glViewport(0, 0, 96, 64);
    setPicture(1);
  }
  void TearDown() override {
    cache.release();
    releaseBackgroundTexture();
    GlTest::TearDown();
  }

  void setPicture(unsigned seed) {
    std::vector<std::uint8_t> texels(64 * 64 * 4);
    for (std::size_t i = 0; i < texels.size(); ++i)
      texels[i] = static_cast<std::uint8_t>((i * 2654435761u) >> (seed % 7));
    setBackgroundTexture(uploadLinearTexture(64, 64, texels.data()));
  }

  // One frame's backdrop, kept or drawn; says whether it was the kept one.
  bool drawBackdrop(float eyeX) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setProjection(96, 64, 100.0f);
    glLoadIdentity();
    gluLookAt(eyeX, 12, 0, 0, 0, 0, 0, 0, -1);
    glDisable(GL_DEPTH_TEST);
    const BackdropView view = currentBackdropView(8, 5, false);
    const bool kept = cache.drawKept(view);
    if (!kept) {
      glNormal3f(0, 1, 0);
      glBindTexture(GL_TEXTURE_2D, backgroundTexture());
      drawGroundQuad(8, 5);
      cache.offer(view);
    }
    glEnable(GL_DEPTH_TEST);
    glFinish();
    return kept;
  }

  std::vector<std::uint8_t> drawnAfresh(float eyeX) {
    cache.release();
    EXPECT_FALSE(drawBackdrop(eyeX));
    return context().pixels();
  }

  BackdropCache cache;
};

TEST_F(BackdropCacheTest, AStillViewIsKeptAfterTwoFramesAndGivesTheSameBytes) {
  const auto fresh = drawnAfresh(0.5f);
  EXPECT_FALSE(drawBackdrop(0.5f));  // held still: kept now
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_TRUE(drawBackdrop(0.5f));
    EXPECT_EQ(context().pixels(), fresh) << "frame " << frame;
  }
}

TEST_F(BackdropCacheTest, AMovedCameraOrANewPictureIsDrawnAgain) {
  drawnAfresh(0.5f);
  drawBackdrop(0.5f);
  EXPECT_FALSE(drawBackdrop(0.75f));
  EXPECT_FALSE(drawBackdrop(0.75f));
  EXPECT_TRUE(drawBackdrop(0.75f));
  const auto keptAtThreeQuarters = context().pixels();
  EXPECT_EQ(drawnAfresh(0.75f), keptAtThreeQuarters);

  setPicture(3);
  const auto kept = context().pixels();
  EXPECT_FALSE(drawBackdrop(0.5f));
  const auto withNewPicture = context().pixels();
  EXPECT_NE(withNewPicture, kept);
  EXPECT_EQ(drawnAfresh(0.5f), withNewPicture);
}

TEST_F(BackdropCacheTest, TheKeptPictureLeavesTheFramesStateAsItWas) {
  drawBackdrop(0.5f);
  drawBackdrop(0.5f);
  glBindTexture(GL_TEXTURE_2D, backgroundTexture());
  GLfloat modelView[16], projection[16], modelViewAfter[16], projectionAfter[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glDisable(GL_DEPTH_TEST);
  ASSERT_TRUE(cache.drawKept(currentBackdropView(8, 5, false)));
  GLint texture = 0, mode = 0, matrixMode = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelViewAfter);
  glGetFloatv(GL_PROJECTION_MATRIX, projectionAfter);
  EXPECT_EQ(static_cast<std::uint32_t>(texture), backgroundTexture());
  EXPECT_EQ(mode, GL_MODULATE);
  EXPECT_EQ(matrixMode, GL_MODELVIEW);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(std::equal(modelView, modelView + 16, modelViewAfter));
  EXPECT_TRUE(std::equal(projection, projection + 16, projectionAfter));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace skid
