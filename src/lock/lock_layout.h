// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Where the password prompt's panel goes on outputs that change under the lock:
// fitted inside the part of the saver's picture an output shows.
#pragma once
#include "platform/seam/saver_window.h"

namespace skid {

// The prompt's panel at its full size, in logical units.
inline constexpr int kPromptWidth = 400;
inline constexpr int kPromptHeight = 136;

struct PromptPlacement {
  platform::Area panel;  // in the pixels of the area it was placed in
  // The panel's pixels per logical unit: the area's own, or fewer where the
  // panel would not fit at that size.
  double pixelsPerUnit = 1.0;
  bool operator==(const PromptPlacement&) const = default;
};

// The panel centred across area and three fifths of the way down, at
// pixelsPerUnit pixels per logical unit, or shrunk until it stays inside area
// with a margin. An empty panel where area has no room at all.
PromptPlacement placePrompt(const platform::Area& area, double pixelsPerUnit);

}  // namespace skid
