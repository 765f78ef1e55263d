#include "platform/posix/screen_layout.h"

#include <algorithm>

namespace skid::platform {

const MonitorInfo& ScreenLayout::primary() const {
  auto found = std::find_if(monitors.begin(), monitors.end(),
                            [](const MonitorInfo& monitor) { return monitor.flags == kPrimaryMonitor; });
  return *found;
}

std::vector<MonitorInfo> monitorsFromPrimary(const ScreenLayout& layout) {
  const Rect& origin = layout.primary().monitor;
  std::vector<MonitorInfo> result = layout.monitors;
  for (MonitorInfo& monitor : result) {
    for (Rect* rect : {&monitor.monitor, &monitor.work}) {
      rect->left -= origin.left;
      rect->right -= origin.left;
      rect->top -= origin.top;
      rect->bottom -= origin.top;
    }
  }
  return result;
}

Rect virtualScreenFromPrimary(const ScreenLayout& layout) {
  const Rect& origin = layout.primary().monitor;
  return {layout.root.left - origin.left, layout.root.top - origin.top, layout.root.right - layout.root.left,
          layout.root.bottom - layout.root.top};
}

}  // namespace skid::platform
