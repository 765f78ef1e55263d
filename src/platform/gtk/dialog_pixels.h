// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The dialog template's units turned into pixels for a font like the template's
// (8-point MS Sans Serif: a dialog unit is about 1.5 pixels across and 1.625
// pixels down).
#pragma once
#include "settings/dialog_layout.h"

namespace skid::platform {

struct PixelBox {
  int x;
  int y;
  int width;
  int height;
};

inline constexpr double kPixelsPerUnitAcross = 1.5;
inline constexpr double kPixelsPerUnitDown = 1.625;

constexpr PixelBox toPixels(const DialogUnits& units) {
  auto across = [](int value) { return static_cast<int>(value * kPixelsPerUnitAcross + 0.5); };
  auto down = [](int value) { return static_cast<int>(value * kPixelsPerUnitDown + 0.5); };
  return {across(units.x), down(units.y), across(units.width), down(units.height)};
}

}  // namespace skid::platform
