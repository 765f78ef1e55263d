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
// Where the column of controls begins, in dialog units; left of it is the picture.
inline constexpr int kControlsColumn = 205;

// columnStretch widens the column of controls from its left edge, for texts
// longer than the template's (another language); the picture keeps its place.
constexpr PixelBox toPixels(const DialogUnits& units, double columnStretch = 1.0) {
  auto across = [columnStretch](int value) {
    const double stretched =
        value <= kControlsColumn ? value : kControlsColumn + (value - kControlsColumn) * columnStretch;
    return static_cast<int>(stretched * kPixelsPerUnitAcross + 0.5);
  };
  auto down = [](int value) { return static_cast<int>(value * kPixelsPerUnitDown + 0.5); };
  const int x = across(units.x);
  const int width = units.x >= kControlsColumn
                        ? static_cast<int>(units.width * columnStretch * kPixelsPerUnitAcross + 0.5)
                        : across(units.x + units.width) - x;
  return {x, down(units.y), width, down(units.height)};
}

}  // namespace skid::platform
