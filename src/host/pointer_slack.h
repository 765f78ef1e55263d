// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A nudge of the desk is not a wish to stop the saver: the pointer must leave a
// small square around where it was first seen.
#pragma once

namespace skid {

class PointerSlack {
 public:
  // x, y in screen coordinates. The first position anchors the square; true once
  // a later one lies outside it.
  bool movedFarEnough(int x, int y);

 private:
  static constexpr int kSlack = 4;
  bool anchored_ = false;
  int anchorX_ = 0;
  int anchorY_ = 0;
};

}  // namespace skid
