// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/pointer_slack.h"

#include <cstdlib>

namespace skid {

bool PointerSlack::movedFarEnough(int x, int y) {
  if (!anchored_) {
    anchored_ = true;
    anchorX_ = x;
    anchorY_ = y;
    return false;
  }
  return std::abs(x - anchorX_) > kSlack || std::abs(y - anchorY_) > kSlack;
}

}  // namespace skid
