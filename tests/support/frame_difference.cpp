// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "support/frame_difference.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace skid::testing {

namespace {
constexpr double kMostDifferingPercent = 0.05;
constexpr int kLargestChannelDifference = 8;
constexpr double kMeanAbsoluteDifferenceBelow = 0.05;
}  // namespace

FrameDifference compareFrames(const std::vector<std::uint8_t>& reference, int referenceWidth, int referenceHeight,
                              const std::vector<std::uint8_t>& frame, int width, int height) {
  FrameDifference difference;
  const std::size_t pixels =
      static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
  if (referenceWidth != width || referenceHeight != height || reference.size() != pixels * 4 ||
      frame.size() != pixels * 4) {
    difference.sameSize = false;
    return difference;
  }
  difference.pixels = static_cast<std::int64_t>(pixels);
  std::int64_t levelSum = 0;
  for (std::size_t p = 0; p < pixels; ++p) {
    bool differs = false;
    for (std::size_t c = 0; c < 3; ++c) {
      const int levels = std::abs(int{reference[p * 4 + c]} - int{frame[p * 4 + c]});
      levelSum += levels;
      differs = differs || levels != 0;
      difference.largestChannelDifference = std::max(difference.largestChannelDifference, levels);
    }
    if (differs) ++difference.differingPixels;
  }
  if (pixels != 0)
    difference.meanAbsoluteDifference = static_cast<double>(levelSum) / (3.0 * static_cast<double>(pixels));
  return difference;
}

bool isUnseen(const FrameDifference& difference) {
  return difference.sameSize && difference.differingPercent() <= kMostDifferingPercent &&
         difference.largestChannelDifference <= kLargestChannelDifference &&
         difference.meanAbsoluteDifference < kMeanAbsoluteDifferenceBelow;
}

std::string describe(const FrameDifference& difference) {
  if (!difference.sameSize) return "not the reference's size: differs";
  char line[160];
  std::snprintf(line, sizeof line, "%lld of %lld pixels differ (%.4f%%), largest %d levels, mean %.5f levels: %s",
                static_cast<long long>(difference.differingPixels), static_cast<long long>(difference.pixels),
                difference.differingPercent(), difference.largestChannelDifference, difference.meanAbsoluteDifference,
                isUnseen(difference) ? "unseen" : "VISIBLE");
  return line;
}

}  // namespace skid::testing
