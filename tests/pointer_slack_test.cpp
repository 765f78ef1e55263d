// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/pointer_slack.h"

#include <gtest/gtest.h>

#include <climits>

namespace skid {
namespace {

struct Move {
  int x;
  int y;
  bool ends;
};

// Anchored at (-100, 50): the square reaches 4 pixels either way, edges included.
TEST(PointerSlack, OnlyLeavingTheSquareAroundTheAnchorCounts) {
  const Move moves[] = {
      {-100, 50, false}, {-96, 54, false}, {-104, 46, false}, {-96, 46, false},
      {-95, 50, true},   {-105, 50, true}, {-100, 45, true},  {-100, 55, true},
  };
  for (const Move& move : moves) {
    PointerSlack told;
    told.anchor(-100, 50);
    EXPECT_EQ(told.movedFarEnough(move.x, move.y), move.ends) << move.x << ", " << move.y;

    PointerSlack seen;  // the first position seen anchors alone
    EXPECT_FALSE(seen.movedFarEnough(-100, 50));
    EXPECT_EQ(seen.movedFarEnough(move.x, move.y), move.ends) << move.x << ", " << move.y;
  }
}

TEST(PointerSlack, AToldAnchorHoldsAgainstTheFirstPositionSeen) {
  PointerSlack slack;
  EXPECT_FALSE(slack.anchored());
  slack.anchor(10, 10);
  EXPECT_TRUE(slack.anchored());
  EXPECT_TRUE(slack.movedFarEnough(20, 10));  // far from the anchor at once, not a new anchor
  EXPECT_FALSE(slack.movedFarEnough(14, 6));
}

TEST(PointerSlack, AnchoringAgainMovesTheSquare) {
  PointerSlack slack;
  slack.anchor(0, 0);
  slack.anchor(100, 100);
  EXPECT_TRUE(slack.movedFarEnough(0, 0));
  EXPECT_FALSE(slack.movedFarEnough(103, 97));
}

TEST(PointerSlack, TheFarthestPositionsDoNotOverflow) {
  PointerSlack slack;
  slack.anchor(INT_MIN, INT_MAX);
  EXPECT_TRUE(slack.movedFarEnough(INT_MAX, INT_MAX));
  EXPECT_TRUE(slack.movedFarEnough(INT_MIN, INT_MIN));
  EXPECT_FALSE(slack.movedFarEnough(INT_MIN + 4, INT_MAX - 4));
}

}  // namespace
}  // namespace skid
