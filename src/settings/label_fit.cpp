// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/label_fit.h"

#include <algorithm>

namespace skid {
namespace {

bool sameRow(const PixelRect& a, const PixelRect& b) { return a.top < b.bottom && b.top < a.bottom; }

struct FreeSpan {
  int left;
  int right;
};

FreeSpan freeSpanOf(const PixelRect& place, const std::vector<PixelRect>& others, const PixelRect& area, int gap) {
  FreeSpan span{area.left + gap, area.right - gap};
  for (const PixelRect& other : others) {
    if (!sameRow(place, other) || other == place) continue;
    if (other.left <= place.left && other.right >= place.right && other.top <= place.top &&
        other.bottom >= place.bottom) {
      // A frame around the label: its inside is the limit.
      span.left = std::max(span.left, other.left + gap);
      span.right = std::min(span.right, other.right - gap);
    } else if (other.right <= place.left) {
      span.left = std::max(span.left, other.right + gap);
    } else if (other.left >= place.right) {
      span.right = std::min(span.right, other.left - gap);
    }
  }
  // The place itself is never taken away.
  span.left = std::min(span.left, place.left);
  span.right = std::max(span.right, place.right);
  return span;
}

}  // namespace

PixelRect fittedLabel(const PixelRect& place, TextAlign align, int textWidth, const std::vector<PixelRect>& others,
                      const PixelRect& area, int gap) {
  int missing = textWidth - place.width();
  if (missing <= 0) return place;
  const FreeSpan span = freeSpanOf(place, others, area, gap);
  PixelRect fitted = place;
  auto growRight = [&](int wanted) {
    const int grown = std::min(wanted, span.right - fitted.right);
    fitted.right += grown;
    missing -= grown;
  };
  auto growLeft = [&](int wanted) {
    const int grown = std::min(wanted, fitted.left - span.left);
    fitted.left -= grown;
    missing -= grown;
  };
  switch (align) {
    case TextAlign::Left:
      growRight(missing);
      growLeft(missing);
      break;
    case TextAlign::Right:
      growLeft(missing);
      growRight(missing);
      break;
    case TextAlign::Centre:
      // Evenly, so that the text stays centred where the room allows.
      growLeft(missing / 2);
      growRight(missing);
      growLeft(missing);
      break;
  }
  return fitted;
}

}  // namespace skid
