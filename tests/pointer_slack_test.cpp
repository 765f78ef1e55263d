// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/pointer_slack.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

TEST(PointerSlack, OnlyLeavingTheSquareAroundTheFirstPositionCounts) {
  PointerSlack slack;
  EXPECT_FALSE(slack.movedFarEnough(-100, 50));  // anywhere at first, negative too
  EXPECT_FALSE(slack.movedFarEnough(-96, 54));   // to the corner of the square
  EXPECT_FALSE(slack.movedFarEnough(-104, 46));
  EXPECT_TRUE(slack.movedFarEnough(-95, 50));
  EXPECT_TRUE(slack.movedFarEnough(-100, 45));
}

}  // namespace
}  // namespace skid
