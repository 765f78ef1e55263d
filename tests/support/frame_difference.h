// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// How far a rendered frame is from a reference frame, and whether the difference
// is one no viewer can see: a drawing change may regroup the GL's work, which
// moves a few pixels by a few levels, but nothing more.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace skid::testing {

struct FrameDifference {
  std::int64_t pixels = 0;            // in the frame
  std::int64_t differingPixels = 0;   // with any channel changed
  int largestChannelDifference = 0;   // of 255
  double meanAbsoluteDifference = 0;  // levels, over every colour channel of the frame
  bool sameSize = true;

  double differingPercent() const { return pixels == 0 ? 0.0 : 100.0 * differingPixels / pixels; }
};

// Both frames RGBA, the same row order; the alpha is not compared (frames are
// written without it).
FrameDifference compareFrames(const std::vector<std::uint8_t>& reference, int referenceWidth, int referenceHeight,
                              const std::vector<std::uint8_t>& frame, int width, int height);

// The bounds of an unseen change: at most 0.05 % of the pixels differ, no channel
// by more than 8 of 255, and the mean absolute difference stays under 0.05
// levels. Frames of different sizes never pass.
bool isUnseen(const FrameDifference& difference);

// One line: the figures and the verdict.
std::string describe(const FrameDifference& difference);

}  // namespace skid::testing
