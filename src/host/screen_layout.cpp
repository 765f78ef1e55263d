// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/screen_layout.h"

#include <algorithm>

namespace skid {

void ScreenLayout::ensurePrimary() {
  if (monitors.empty()) monitors.push_back(platform::MonitorInfo{root, root, 0});
  if (primaryIndex() == monitors.size()) monitors.front().flags = platform::kPrimaryMonitor;
}

std::size_t ScreenLayout::primaryIndex() const {
  const auto found = std::find_if(monitors.begin(), monitors.end(), [](const platform::MonitorInfo& monitor) {
    return monitor.flags == platform::kPrimaryMonitor;
  });
  return static_cast<std::size_t>(found - monitors.begin());
}

std::vector<platform::MonitorInfo> monitorsFromPrimary(const ScreenLayout& layout) {
  const platform::Edges& origin = layout.primary().monitor;
  std::vector<platform::MonitorInfo> result = layout.monitors;
  for (platform::MonitorInfo& monitor : result) {
    for (platform::Edges* edges : {&monitor.monitor, &monitor.work}) {
      edges->left -= origin.left;
      edges->right -= origin.left;
      edges->top -= origin.top;
      edges->bottom -= origin.top;
    }
  }
  return result;
}

platform::Area virtualScreenFromPrimary(const ScreenLayout& layout) {
  const platform::Edges& origin = layout.primary().monitor;
  platform::Area area = layout.root.area();
  area.x -= origin.left;
  area.y -= origin.top;
  return area;
}

}  // namespace skid
