// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/frame_rate_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/seam/gl.h"
#include "render/bitmap_text.h"
#include "support/gl_fixture.h"

namespace skid {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 96;

class FrameRateOverlayTest : public testing::GlTest {
 protected:
  FrameRateOverlayTest() : GlTest(kWidth, kHeight) {}

  // A frame no two pixels of which are alike in a row, as a scene would leave
  // it: depth test and lighting on, a projection of its own.
  void drawScene() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = static_cast<std::uint8_t>(i / 4 % kWidth);
      rgba[i + 1] = static_cast<std::uint8_t>(i / 4 / kWidth);
      rgba[i + 2] = 90;
      rgba[i + 3] = 255;
    }
    glRasterPos2f(-1, -1);
    glDrawPixels(kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glFrustum(-1, 1, -1, 1, 1, 10);
    glMatrixMode(GL_MODELVIEW);
  }
  static std::vector<std::uint8_t> frame() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  }
};

// Every changed pixel is yellow and lies in the letters' box, the given margin
// in from the left and the bottom; some letters show.
TEST_F(FrameRateOverlayTest, DrawsInTheLowerLeftCornerAndLeavesTheRestAlone) {
  struct Case {
    const char* line;
    int scale;
  };
  for (const Case& c : {Case{"FPS: -", 1}, Case{"FPS: 59.9", 1}, Case{"FPS: 8.0", 2}}) {
    SCOPED_TRACE(c.line);
    drawScene();
    const std::vector<std::uint8_t> before = frame();
    FrameRateOverlay overlay;
    overlay.draw(c.line, kWidth, kHeight, c.scale);
    const std::vector<std::uint8_t> after = frame();
    const int margin = 10 * c.scale;
    const int right = margin + static_cast<int>(std::string(c.line).size()) * kLetterCellWidth * c.scale;
    const int top = margin + kLetterCellHeight * c.scale;  // counted from the bottom
    int yellow = 0;
    int highest = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        if (std::equal(&before[at], &before[at + 3], &after[at])) continue;
        ASSERT_TRUE(x >= margin && x < right && y >= margin && y < top) << x << ", " << y;
        EXPECT_EQ(after[at], 255);
        EXPECT_EQ(after[at + 1], 255);
        EXPECT_EQ(after[at + 2], 0);
        ++yellow;
        highest = std::max(highest, y);
      }
    }
    EXPECT_GE(yellow, 40 * c.scale * c.scale);
    EXPECT_GE(highest, top - 3 * c.scale) << "the letters stand 2 dots above the box's foot, 9 dots high";
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    overlay.release();
  }
}

TEST_F(FrameRateOverlayTest, ANewLineReplacesTheOld) {
  FrameRateOverlay overlay;
  drawScene();
  overlay.draw("FPS: -", kWidth, kHeight, 1);
  const std::vector<std::uint8_t> waiting = frame();
  drawScene();
  overlay.draw("FPS: 60.0", kWidth, kHeight, 1);
  EXPECT_NE(frame(), waiting);
  drawScene();
  overlay.draw("FPS: -", kWidth, kHeight, 1);
  EXPECT_EQ(frame(), waiting);
  overlay.release();
}

}  // namespace
}  // namespace skid
