// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/covered_part.h"

#include <algorithm>
#include <cstdint>

namespace skid {

using platform::Area;

Area coveredPart(const Area& source, int width, int height) {
  if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) return source;
  // Compared as products, so no rounding decides which side is cut.
  const std::int64_t across = static_cast<std::int64_t>(source.width) * height;
  const std::int64_t down = static_cast<std::int64_t>(source.height) * width;
  Area part = source;
  if (across > down) {
    part.width = static_cast<std::int32_t>(std::max<std::int64_t>(down / height, 1));
    part.x += (source.width - part.width) / 2;
  } else if (down > across) {
    part.height = static_cast<std::int32_t>(std::max<std::int64_t>(across / width, 1));
    part.y += (source.height - part.height) / 2;
  }
  return part;
}

}  // namespace skid
