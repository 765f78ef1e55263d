// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/dpi_scale.h"

#include <gtest/gtest.h>

#include <climits>

namespace skid {
namespace {

TEST(DpiScale, SizesAtTheCommonScalesAndUnknownDensities) {
  struct Case {
    int value;
    int dpi;
    int scaled;
  };
  const Case cases[] = {
      {270, 96, 270},
      {300, 96, 300},  // 100 %: unchanged
      {270, 120, 338},
      {300, 120, 375},  // 125 %: 337.5 rounds up
      {270, 144, 405},
      {300, 168, 525},  // 150 %, 175 %
      {270, 192, 540},
      {300, 192, 600},   // 200 %: exactly twice
      {270, 384, 1080},  // 400 %
      {1, 120, 1},
      {1, 144, 2},    // a one-pixel line never vanishes
      {-3, 144, -5},  // negative offsets round as positive ones do
      {270, 0, 270},
      {270, -96, 270},  // a failed query: the size as made
      {INT_MAX / 4, 384, INT_MAX / 4 * 4},
  };
  for (const Case& c : cases) EXPECT_EQ(scaleToDpi(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
}

}  // namespace
}  // namespace skid
