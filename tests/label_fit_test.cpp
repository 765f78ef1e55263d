// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/label_fit.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

// One row of the dialog as laid out at some scale: a left label and a right
// label under a bar, the picture to the left, all inside the dialog.
const PixelRect kArea{0, 0, 600, 500};
const PixelRect kPicture{10, 10, 290, 480};
const PixelRect kLeftEnd{320, 300, 400, 312};
const PixelRect kRightEnd{480, 300, 570, 312};
const PixelRect kBarAbove{320, 280, 570, 298};
constexpr int kGap = 4;

TEST(LabelFit, ALabelGrowsIntoTheFreeSpaceOfItsRowOnly) {
  const std::vector<PixelRect> others = {kPicture, kLeftEnd, kRightEnd, kBarAbove};
  struct Case {
    const char* what;
    PixelRect place;
    TextAlign align;
    int textWidth;
    PixelRect fitted;
  } cases[] = {
      {"a text that fits stays", kLeftEnd, TextAlign::Left, 80, kLeftEnd},
      {"a left text grows to the right", kLeftEnd, TextAlign::Left, 100, {320, 300, 420, 312}},
      {"up to its neighbour, then to the left", kLeftEnd, TextAlign::Left, 170, {306, 300, 476, 312}},
      {"never over the picture", kLeftEnd, TextAlign::Left, 400, {294, 300, 476, 312}},
      {"a right text grows to the left", kRightEnd, TextAlign::Right, 120, {450, 300, 570, 312}},
      {"then to the dialog's edge", kRightEnd, TextAlign::Right, 200, {404, 300, 596, 312}},
      {"a centred text on both sides", {400, 200, 440, 212}, TextAlign::Centre, 60, {390, 200, 450, 212}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fittedLabel(c.place, c.align, c.textWidth, others, kArea, kGap), c.fitted) << c.what;
}

TEST(LabelFit, AFrameAroundTheLabelBoundsItFromInside) {
  const PixelRect frame{300, 10, 560, 150};
  const PixelRect label{320, 30, 500, 42};
  EXPECT_EQ(fittedLabel(label, TextAlign::Left, 300, {frame, kPicture}, kArea, kGap), (PixelRect{304, 30, 556, 42}));
  // A wider line below that reaches a pixel up is no frame, nor a neighbour.
  const PixelRect below{320, 41, 540, 53};
  EXPECT_EQ(fittedLabel(label, TextAlign::Left, 220, {frame, below}, kArea, kGap), (PixelRect{320, 30, 540, 42}));
}

}  // namespace
}  // namespace skid
