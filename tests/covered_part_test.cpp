// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/covered_part.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

using platform::Area;

TEST(CoveredPart, AnOutputOfAnotherShapeShowsTheCentreOfItsPart) {
  struct Case {
    Area source;
    int width, height;
    Area covered;
  };
  const Case cases[] = {
      {{0, 0, 480, 360}, 480, 360, {0, 0, 480, 360}},      // unchanged
      {{0, 0, 480, 360}, 640, 480, {0, 0, 480, 360}},      // a larger mode of the same shape
      {{0, 0, 480, 360}, 240, 180, {0, 0, 480, 360}},      // scale 2
      {{480, 0, 480, 360}, 360, 480, {585, 0, 270, 360}},  // turned a quarter
      {{0, 0, 480, 360}, 1920, 360, {0, 135, 480, 90}},    // far wider
      {{10, 20, 480, 360}, 0, 0, {10, 20, 480, 360}},      // not sized yet
  };
  for (const Case& c : cases) EXPECT_EQ(coveredPart(c.source, c.width, c.height), c.covered);
}

}  // namespace
}  // namespace skid
