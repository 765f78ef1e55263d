// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/monitor_placement.h"

namespace skid {

platform::Area placeOnPrimaryMonitor(platform::SaverWindowSystem& windows) {
  platform::Area area;
  windows.primaryScreenSize(area.width, area.height);
  for (const platform::MonitorInfo& monitor : windows.monitors()) {
    if (monitor.flags != platform::kPrimaryMonitor) continue;
    area = monitor.monitor.area();
    windows.screenToClient(area.x, area.y);
    break;
  }
  return area;
}

platform::Area spanVirtualScreen(platform::SaverWindowSystem& windows) {
  platform::Area area = windows.virtualScreen();
  windows.screenToClient(area.x, area.y);
  return area;
}

}  // namespace skid
