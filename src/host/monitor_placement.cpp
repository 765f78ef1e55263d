#include "host/monitor_placement.h"

namespace skid {

platform::Rect placeOnPrimaryMonitor(platform::SaverWindowSystem& windows) {
  platform::Rect rect;
  windows.primaryScreenSize(rect.right, rect.bottom);
  for (const platform::MonitorInfo& monitor : windows.monitors()) {
    if (monitor.flags != platform::kPrimaryMonitor) continue;
    rect = monitor.monitor;
    windows.screenToClient(rect.left, rect.top);
    break;
  }
  return rect;
}

platform::Rect spanVirtualScreen(platform::SaverWindowSystem& windows) {
  platform::Rect rect = windows.virtualScreen();
  windows.screenToClient(rect.left, rect.top);
  return rect;
}

}  // namespace skid
