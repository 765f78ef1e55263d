// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A nudge of the desk is not a wish to stop the saver: the pointer must leave a
// small square around its anchor, where it rested when the saver appeared. Every
// window system ends its full-screen saver by this one rule.
#pragma once

namespace skid {

class PointerSlack {
 public:
  // x, y in screen coordinates. Sets the anchor where the window system can say
  // where the pointer rests; a later call moves it.
  void anchor(int x, int y);
  bool anchored() const { return anchored_; }
  // True once the pointer lies outside the square around the anchor. Without an
  // anchor, this first position becomes it.
  bool movedFarEnough(int x, int y);

 private:
  static constexpr int kSlack = 4;
  bool anchored_ = false;
  int anchorX_ = 0;
  int anchorY_ = 0;
};

}  // namespace skid
