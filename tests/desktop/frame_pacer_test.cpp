// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/frame_pacer.h"

#include <gtest/gtest.h>

namespace skid::platform {
namespace {

TEST(FramePacer, NeverFasterThanTheDisplayUnlessSwapsAlreadyWait) {
  EXPECT_DOUBLE_EQ(minimumFramePeriod(50.0, false, 0), 0.02);
  EXPECT_DOUBLE_EQ(minimumFramePeriod(0.0, false, 0), 1.0 / 60.0);  // the display does not say
  EXPECT_DOUBLE_EQ(minimumFramePeriod(60.0, true, 0), 0.0);
  // XScreenSaver's --delay holds frames back further, never less.
  EXPECT_DOUBLE_EQ(minimumFramePeriod(60.0, false, 50000), 0.05);
  EXPECT_DOUBLE_EQ(minimumFramePeriod(60.0, false, 1000), 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(minimumFramePeriod(60.0, true, 30000), 0.03);
  EXPECT_DOUBLE_EQ(minimumFramePeriod(60.0, true, -5), 0.0);
}

// The loops sleep in slices of at most the cap, reading input between them.
TEST(FramePacer, WaitsAreCappedAndNoneBeforeTheFirstFrame) {
  FramePacer slow(10.0);
  EXPECT_EQ(slow.millisecondsUntilDue(100), 0);
  slow.frameBegun();
  EXPECT_EQ(slow.millisecondsUntilDue(100), 100);
  FramePacer unpaced(0.0);
  unpaced.frameBegun();
  EXPECT_EQ(unpaced.millisecondsUntilDue(100), 0);
}

}  // namespace
}  // namespace skid::platform
