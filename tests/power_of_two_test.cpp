// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/power_of_two.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

TEST(PowerOfTwo, RoundsEitherWayAndStaysBoundedAtTheEnds) {
  struct Case {
    std::int64_t size, atLeast, atMost;
  };
  const Case cases[] = {
      {-5, 1, 1},
      {0, 1, 1},
      {1, 1, 1},
      {2, 2, 2},
      {3, 4, 2},
      {1080, 2048, 1024},
      {2048, 2048, 2048},
      {kLargestPowerOfTwo + 1, kLargestPowerOfTwo, kLargestPowerOfTwo},
      {INT64_MAX, kLargestPowerOfTwo, kLargestPowerOfTwo},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(powerOfTwoAtLeast(c.size), c.atLeast) << c.size;
    EXPECT_EQ(powerOfTwoAtMost(c.size), c.atMost) << c.size;
  }
}

}  // namespace
}  // namespace skid
