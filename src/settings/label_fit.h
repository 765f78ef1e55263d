// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Room for a label whose text is wider than its place. The template's places
// are measured for one font; where the system gives the dialog another, wider
// one, a label would be cut off at its end. It takes instead the free space of
// its row: up to the nearest control on either side, or the inside of a frame
// around it, or the dialog's edge, keeping a gap to each.
#pragma once
#include <vector>

namespace skid {

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  bool operator==(const PixelRect&) const = default;
};

enum class TextAlign { Left, Centre, Right };

// The place for a text textWidth pixels wide: place itself when the text fits,
// else grown first to the side the text runs to (a left-aligned text to the
// right), then to the other, as far as the free space allows. others are the
// other controls, area the dialog's client area.
PixelRect fittedLabel(const PixelRect& place, TextAlign align, int textWidth, const std::vector<PixelRect>& others,
                      const PixelRect& area, int gap);

}  // namespace skid
