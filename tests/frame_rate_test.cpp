// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/frame_rate.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

// Count frames, step seconds apart from start on.
void countFrames(FrameRate& rate, double start, int count, double step) {
  for (int i = 0; i < count; ++i) rate.count(start + i * step);
}

TEST(FrameRate, WritesTheRateOfEachFullSecond) {
  FrameRate rate;
  countFrames(rate, 5.0, 60, 1.0 / 60);
  EXPECT_EQ(rate.line(), "FPS: -");  // the first second is not over yet
  rate.count(6.0);
  EXPECT_EQ(rate.line(), "FPS: 60.0");  // the frame that opened it is not one of them
  countFrames(rate, 6.25, 3, 0.25);
  EXPECT_EQ(rate.line(), "FPS: 60.0");
  rate.count(7.5);  // a stall: four frames in one and a half seconds
  EXPECT_EQ(rate.line(), "FPS: 2.7");
}

TEST(FrameRate, StartsOverWhenTheClockGoesBack) {
  FrameRate rate;
  countFrames(rate, 10.0, 9, 0.1);
  rate.count(1.0);
  rate.count(1.5);
  EXPECT_EQ(rate.line(), "FPS: -");
  rate.count(2.0);
  EXPECT_EQ(rate.line(), "FPS: 2.0");
}

}  // namespace
}  // namespace skid
