// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/bitmap_text.h"

#include <gtest/gtest.h>

#include <array>

namespace skid {
namespace {

// A dot of the picture, counted from the top, as B, G, R, A.
std::array<int, 4> dotAt(const TextPicture& picture, int x, int y) {
  const std::uint8_t* pixel = &picture.bgra[(static_cast<std::size_t>(y) * picture.width + x) * 4];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(BitmapText, LettersKeepToTheirCellsInOpaquePremultipliedPixels) {
  const TextPicture picture = drawBitmapText("?-", {200, 100, 50}, 2);
  ASSERT_EQ(picture.width, 2 * kLetterCellWidth * 2);
  ASSERT_EQ(picture.height, kLetterCellHeight * 2);
  int lit = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::array<int, 4> dot = dotAt(picture, x, y);
      if (dot[3] == 0) {
        EXPECT_EQ(dot, (std::array<int, 4>{0, 0, 0, 0}));
        continue;
      }
      ++lit;
      EXPECT_EQ(dot, (std::array<int, 4>{50, 100, 200, 255}));
      EXPECT_GE(x, 12) << "a character outside the set draws nothing";
      EXPECT_LT(x, 22) << "the last column of a cell is the gap";
    }
  }
  EXPECT_EQ(lit, 5 * 2 * 2);  // the dash: five dots of two by two pixels
}

TEST(BitmapText, ScalesWithinOneToEight) {
  EXPECT_EQ(drawBitmapText("FPS", {}, 0).height, kLetterCellHeight);
  EXPECT_EQ(drawBitmapText("FPS", {}, 40).height, kLetterCellHeight * 8);
  EXPECT_EQ(drawBitmapText("", {}, 1).width, 0);
}

}  // namespace
}  // namespace skid
