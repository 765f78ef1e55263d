// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/pointer_slack.h"

#include <cstdlib>

namespace skid {

void PointerSlack::anchor(int x, int y) {
  anchored_ = true;
  anchorX_ = x;
  anchorY_ = y;
}

bool PointerSlack::movedFarEnough(int x, int y) {
  if (!anchored_) {
    anchor(x, y);
    return false;
  }
  // In 64 bits, so that no pair of positions overflows the difference.
  const auto away = [](int at, int from) { return std::llabs(static_cast<long long>(at) - from); };
  return away(x, anchorX_) > kSlack || away(y, anchorY_) > kSlack;
}

}  // namespace skid
