// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "lock/lock_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace skid {

using platform::Area;

PromptPlacement placePrompt(const Area& area, double pixelsPerUnit) {
  // A twentieth of the area on every side stays free, so the panel never
  // touches the output's edge.
  const double marginX = area.width / 20.0;
  const double marginY = area.height / 20.0;
  const double roomX = area.width - 2 * marginX;
  const double roomY = area.height - 2 * marginY;
  PromptPlacement placement;
  placement.pixelsPerUnit = std::min({pixelsPerUnit, roomX / kPromptWidth, roomY / kPromptHeight});
  if (!(placement.pixelsPerUnit > 0.0)) return {{area.x, area.y, 0, 0}, 0.0};
  Area& panel = placement.panel;
  panel.width = static_cast<std::int32_t>(std::floor(kPromptWidth * placement.pixelsPerUnit));
  panel.height = static_cast<std::int32_t>(std::floor(kPromptHeight * placement.pixelsPerUnit));
  panel.x = area.x + (area.width - panel.width) / 2;
  const int top = area.y + static_cast<int>(std::floor(marginY));
  const int lowest = area.y + area.height - static_cast<int>(std::ceil(marginY)) - panel.height;
  panel.y = std::clamp(area.y + area.height * 3 / 5 - panel.height / 2, top, std::max(top, lowest));
  return placement;
}

}  // namespace skid
