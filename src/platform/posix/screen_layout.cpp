// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/screen_layout.h"

#include <algorithm>

namespace skid::platform {

const MonitorInfo& ScreenLayout::primary() const {
  auto found = std::find_if(monitors.begin(), monitors.end(),
                            [](const MonitorInfo& monitor) { return monitor.flags == kPrimaryMonitor; });
  return *found;
}

std::vector<MonitorInfo> monitorsFromPrimary(const ScreenLayout& layout) {
  const Edges& origin = layout.primary().monitor;
  std::vector<MonitorInfo> result = layout.monitors;
  for (MonitorInfo& monitor : result) {
    for (Edges* edges : {&monitor.monitor, &monitor.work}) {
      edges->left -= origin.left;
      edges->right -= origin.left;
      edges->top -= origin.top;
      edges->bottom -= origin.top;
    }
  }
  return result;
}

Area virtualScreenFromPrimary(const ScreenLayout& layout) {
  const Edges& origin = layout.primary().monitor;
  Area area = layout.root.area();
  area.x -= origin.left;
  area.y -= origin.top;
  return area;
}

}  // namespace skid::platform
