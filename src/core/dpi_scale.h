// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Sizes made for a screen of 96 dots per inch, at the density a window really
// has: a picture of 270 pixels is 540 on a screen at 200 %.
#pragma once

namespace skid {

inline constexpr int kBaseDpi = 96;

// The value at dpi, rounded to the nearest pixel, halves away from zero. A
// density that is unknown (0 or less, as a failed query answers) is taken as 96.
int scaleToDpi(int value, int dpi);

}  // namespace skid
