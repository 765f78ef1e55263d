// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/process_state.h"
#include "render/gl_state.h"
#include "render/ground.h"
#include "host/saver_host.h"
#include "platform/seam/gl.h"
#include "platform/seam/messages.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "settings/settings.h"
#include "support/isolated_settings.h"
#include "support/gl_fixture.h"

namespace skid {
namespace {

class NoScreen final : public platform::ScreenSource {
 public:
  bool screenSize(int&, int&) override { return false; }
  bool grab(int, int, std::vector<std::uint8_t>&) override { return false; }
};

// The first frame looks straight down: the ground must reach every edge of the
// window, whatever its proportions.
TEST(SceneTopView, GroundFillsTheFrameEdgeToEdge) {
  for (auto [width, height] : {std::pair{160, 120}, std::pair{192, 108}}) {
    processState().quit.clear();
    testing::IsolatedSettings isolated;
    NoScreen screen;
    platform::OffscreenSaverWindow window(width, height, screen);
    SaverHost host(window);
    SaverHost::Options options;
    options.adjustSettings = [](Settings& s, bool&) { s.TileBG = false; };
    ASSERT_EQ(host.create(options), StartResult::Running);
    const auto& frame = *window.context();
    for (int x : {0, width / 2, width - 1})
      for (int y : {0, height / 2, height - 1})
        EXPECT_GT(frame.pixelFromTop(x, y) >> 24, 0xc0u) << width << "x" << height << " at " << x << "," << y;
    host.destroy();
    processState().quit.clear();
  }
}

class GroundTest : public testing::GlTest {};

// The transformed vertices and colours of what is drawn, through GL feedback.
std::vector<std::array<float, 7>> feedbackVertices(void (*draw)(float, float), float hx, float hz) {
  std::vector<GLfloat> buffer(49 * 2 * 3 * 8 + 64);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
  glRenderMode(GL_FEEDBACK);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-100, 100, -100, 100, -100, 100);  // x to window x, z to window y
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90, 1, 0, 0);
  glShadeModel(GL_SMOOTH);
  draw(hx, hz);
  const GLint count = glRenderMode(GL_RENDER);
  std::vector<std::array<float, 7>> vertices;
  for (GLint i = 0; i < count;) {
    const int token = static_cast<int>(buffer[static_cast<std::size_t>(i++)]);
    if (token != GL_POLYGON_TOKEN) break;
    const int n = static_cast<int>(buffer[static_cast<std::size_t>(i++)]);
    for (int v = 0; v < n; ++v, i += 7) {
      std::array<float, 7> vertex;
      std::copy_n(buffer.begin() + i, 7, vertex.begin());
      vertices.push_back(vertex);
    }
  }
  return vertices;
}

TEST_F(GroundTest, SingleQuadCoversTheGroundOnceOpaque) {
  glColor4f(1, 1, 1, 1);
  const auto vertices = feedbackVertices(drawGroundQuad, 20, 10);
  ASSERT_EQ(vertices.size(), 6u);  // two triangles
  for (const auto& v : vertices) EXPECT_FLOAT_EQ(v[6], 1.0f);
}

TEST_F(GroundTest, TiledFieldFadesOnlyOnItsOutline) {
  const float hx = 2, hz = 1;
  const auto vertices = feedbackVertices(drawTiledGround, hx, hz);
  ASSERT_EQ(vertices.size(), 49u * 6u);  // two triangles a tile
  // Window x = 32 + x * 0.32 and y = 32 - z * 0.32 after the turn about x. Every
  // vertex on the outline of the 14hx x 14hz field is transparent, all others opaque.
  bool cornerSeen = false, innerSeen = false;
  for (const auto& v : vertices) {
    const float worldX = (v[0] - 32) / 0.32f, worldZ = (32 - v[1]) / 0.32f;
    const bool onOutline = std::abs(std::abs(worldX) - 7 * hx) < 0.05f || std::abs(std::abs(worldZ) - 7 * hz) < 0.05f;
    EXPECT_FLOAT_EQ(v[6], onOutline ? 0.0f : 1.0f) << worldX << "," << worldZ;
    cornerSeen |= std::abs(worldX + 7 * hx) < 0.05f && std::abs(worldZ - 7 * hz) < 0.05f;
    innerSeen |= std::abs(worldX + 5 * hx) < 0.05f && std::abs(worldZ - 5 * hz) < 0.05f;
  }
  EXPECT_TRUE(cornerSeen);
  EXPECT_TRUE(innerSeen);
}

TEST_F(GroundTest, DrawWithoutAWorldOnlyClears) {
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  initGlFixedState();
  Scene scene;
  scene.setViewportSize(64, 64);
  scene.draw();
  glFinish();
  EXPECT_EQ(context().pixelFromTop(10, 10), 0x00000000u);
}

}  // namespace
}  // namespace skid
