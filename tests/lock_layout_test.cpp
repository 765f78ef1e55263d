// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "lock/lock_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace skid {
namespace {

using platform::Area;

bool inside(const Area& inner, const Area& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

TEST(LockLayout, ThePromptStaysInsideEveryOutputAtEveryScale) {
  const Area outputs[] = {{0, 0, 240, 180},   {0, 0, 320, 240},   {480, 0, 480, 360},     {0, 0, 800, 600},
                          {0, 0, 1024, 768},  {0, 0, 1366, 768},  {-1920, 0, 1920, 1080}, {0, 0, 2560, 1440},
                          {0, 0, 3840, 2160}, {0, 0, 1080, 1920}, {0, 0, 360, 480}};
  for (const Area& output : outputs) {
    for (int scale = 1; scale <= 3; ++scale) {
      SCOPED_TRACE(testing::Message() << output.width << "x" << output.height << " at scale " << scale);
      const PromptPlacement placement = placePrompt(output, scale);
      EXPECT_TRUE(inside(placement.panel, output));
      EXPECT_GT(placement.panel.width, 0);
      EXPECT_LE(placement.pixelsPerUnit, scale);
      // The panel is the picture of that many pixels per unit.
      EXPECT_EQ(placement.panel.width, static_cast<int>(kPromptWidth * placement.pixelsPerUnit));
      EXPECT_EQ(placement.panel.height, static_cast<int>(kPromptHeight * placement.pixelsPerUnit));
      // Centred across; shrunk only where the full size would not fit.
      EXPECT_LE(std::abs(2 * (placement.panel.x - output.x) + placement.panel.width - output.width), 1);
      const bool roomy =
          kPromptWidth * scale * 10 <= output.width * 9 && kPromptHeight * scale * 10 <= output.height * 9;
      EXPECT_EQ(placement.pixelsPerUnit == scale, roomy);
    }
  }
}

TEST(LockLayout, ThePromptSitsThreeFifthsDown) {
  EXPECT_EQ(placePrompt({0, 0, 1920, 1080}, 1), (PromptPlacement{{760, 580, 400, 136}, 1.0}));
  EXPECT_EQ(placePrompt({100, 50, 3840, 2160}, 2), (PromptPlacement{{1620, 1210, 800, 272}, 2.0}));
}

TEST(LockLayout, NoRoomNoPanel) {
  EXPECT_EQ(placePrompt({5, 5, 0, 0}, 1).panel.width, 0);
  EXPECT_EQ(placePrompt({5, 5, 300, 0}, 2).panel.width, 0);
}

}  // namespace
}  // namespace skid
