// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/prompt_painter.h"

#include <gtest/gtest.h>

namespace skid::platform {
namespace {

int alphaAt(const PromptPainter& painter, int x, int y) {
  return painter.pixels()[(static_cast<std::size_t>(y) * painter.width() + x) * 4 + 3];
}

TEST(PromptPainter, DrawsThePanelAtThePlacementsSize) {
  for (const Area& output : {Area{0, 0, 1920, 1080}, Area{0, 0, 480, 360}, Area{0, 0, 240, 180}}) {
    for (double scale : {1.0, 2.0, 3.0}) {
      SCOPED_TRACE(testing::Message() << output.width << "x" << output.height << " at " << scale);
      const PromptPlacement placement = placePrompt(output, scale);
      PromptPainter painter;
      ASSERT_TRUE(painter.prepare("ada", placement));
      ASSERT_TRUE(painter.paint({"ada", 3, PromptStatus::Typing}, placement));
      EXPECT_EQ(painter.width(), placement.panel.width);
      EXPECT_EQ(painter.height(), placement.panel.height);
      // The panel, left of the text and inside its edge; outside its round corner.
      EXPECT_GT(alphaAt(painter, static_cast<int>(10 * placement.pixelsPerUnit), painter.height() / 2), 200);
      EXPECT_EQ(alphaAt(painter, 0, 0), 0);  // its round corner
    }
  }
}

TEST(PromptPainter, APictureThatCannotBeMadeLeavesTheLastOne) {
  PromptPainter painter;
  const PromptPlacement placement = placePrompt({0, 0, 800, 600}, 1.0);
  ASSERT_TRUE(painter.prepare("ada", placement));
  // No room, and more pixels than Cairo draws.
  EXPECT_FALSE(painter.paint({"ada", 1, PromptStatus::Typing}, {{0, 0, 0, 0}, 0.0}));
  EXPECT_FALSE(painter.paint({"ada", 1, PromptStatus::Typing}, {{0, 0, 40000, 13600}, 100.0}));
  EXPECT_EQ(painter.width(), placement.panel.width);
  EXPECT_TRUE(painter.paint({"ada", 2, PromptStatus::Refused}, placement));
}

}  // namespace
}  // namespace skid::platform
