// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/frame_clock.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

class MillisecondsOnly final : public platform::TimeSource {
 public:
  bool counterFrequency(std::int64_t&) override { return false; }
  std::int64_t counter() override { return 0; }
  std::uint32_t milliseconds() override { return now; }
  std::uint32_t now = 0xfffffff0u;  // about to wrap
};

TEST(FrameClock, ClampsStallsToATenthOfASecond) {
  EXPECT_DOUBLE_EQ(clampFrameDelta(0.5), 0.1);
  EXPECT_DOUBLE_EQ(clampFrameDelta(0.1), 0.1);
  EXPECT_DOUBLE_EQ(clampFrameDelta(0.05), 0.05);
  EXPECT_DOUBLE_EQ(clampFrameDelta(-0.01), -0.01);
}

TEST(FrameClock, FallBackCountsWholeMillisecondsAcrossTheWrap) {
  MillisecondsOnly source;
  FrameClock clock(source);
  clock.start();
  EXPECT_FALSE(clock.highResolution());
  source.now += 37;  // wraps past zero
  EXPECT_DOUBLE_EQ(clock.seconds(), 0.037);
}

}  // namespace
}  // namespace skid
