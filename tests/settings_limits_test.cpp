// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/settings_limits.h"

#include <gtest/gtest.h>

#include <limits>

namespace skid {
namespace {

TEST(SettingsLimitsTest, AnyStoredNumberGivesAUsableOne) {
  constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t stored, cars, skids, size, checkSeconds;
  } cases[] = {
      {lowest, 1, 0, 1, 5},
      {-3, 1, 0, 1, 5},
      {0, 1, 0, 1, 5},
      {2, 2, 2, 2, 5},
      {50, 50, 50, 50, 50},
      {500, 500, 500, 500, 500},
      {2000, 500, 2000, 500, 600},
      {2000000000, 500, 10000, 500, 600},
      {highest, 500, 10000, 500, 600},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(usableCarCount(c.stored), c.cars) << c.stored;
    EXPECT_EQ(usableSkidCount(c.stored), c.skids) << c.stored;
    EXPECT_EQ(usableCarSize(c.stored), c.size) << c.stored;
    EXPECT_EQ(usableCheckSeconds(c.stored), c.checkSeconds) << c.stored;
  }
}

}  // namespace
}  // namespace skid
