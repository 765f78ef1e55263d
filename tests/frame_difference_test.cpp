// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "support/frame_difference.h"

#include <gtest/gtest.h>

namespace skid::testing {
namespace {

// 100 x 100 mid-grey pixels, so a frame of 10,000 pixels puts the bound of
// 0.05 % at 5 pixels.
std::vector<std::uint8_t> greyFrame() { return std::vector<std::uint8_t>(100 * 100 * 4, 128); }

struct Change {
  const char* what;
  int pixels;  // changed, from the first
  int levels;  // added to the red channel of each
  bool unseen;
};

class FrameRule : public ::testing::TestWithParam<Change> {};

TEST_P(FrameRule, BoundsHoldAtTheirEdges) {
  const Change& change = GetParam();
  std::vector<std::uint8_t> frame = greyFrame();
  for (int p = 0; p < change.pixels; ++p) frame[p * 4] = static_cast<std::uint8_t>(128 + change.levels);
  const FrameDifference difference = compareFrames(greyFrame(), 100, 100, frame, 100, 100);
  EXPECT_EQ(difference.differingPixels, change.levels == 0 ? 0 : change.pixels);
  EXPECT_EQ(isUnseen(difference), change.unseen) << describe(difference);
}

// Within the other two bounds the mean stays under 0.05 % x 8 = 0.004 levels, so
// its own bound is a guard for the figures rather than a third case.
INSTANTIATE_TEST_SUITE_P(Cases, FrameRule,
                         ::testing::Values(Change{"same", 0, 0, true}, Change{"five pixels by eight", 5, 8, true},
                                           Change{"six pixels", 6, 1, false}, Change{"one pixel by nine", 1, 9, false},
                                           Change{"one pixel darker by nine", 1, -9, false}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

TEST(FrameRule, MeanCountsEveryColourChannelButNotTheAlpha) {
  std::vector<std::uint8_t> frame = greyFrame();
  for (int c = 0; c < 4; ++c) frame[c] = 136;  // one pixel, 8 levels in each channel
  const FrameDifference difference = compareFrames(greyFrame(), 100, 100, frame, 100, 100);
  EXPECT_NEAR(difference.meanAbsoluteDifference, 24.0 / 30000.0, 1e-12);
  EXPECT_EQ(difference.largestChannelDifference, 8);
}

TEST(FrameRule, FramesOfAnotherSizeNeverPass) {
  const FrameDifference difference = compareFrames(greyFrame(), 100, 100, greyFrame(), 50, 200);
  EXPECT_FALSE(difference.sameSize);
  EXPECT_FALSE(isUnseen(difference));
  EXPECT_FALSE(isUnseen(compareFrames(greyFrame(), 100, 100, std::vector<std::uint8_t>(16), 100, 100)));
}

}  // namespace
}  // namespace skid::testing
