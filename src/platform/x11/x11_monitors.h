// The monitors of an X screen as XRandR or Xinerama report them; one pretend
// monitor, the whole screen, where neither extension answers.
#pragma once
#include <X11/Xlib.h>

#include <vector>

#include "platform/saver_window.h"

namespace skid::platform {

struct ScreenLayout {
  // Root-window coordinates; exactly one monitor carries kPrimaryMonitor.
  std::vector<MonitorInfo> monitors;
  Rect root;             // (0, 0, width, height) of the root window
  double refreshHz = 0;  // 0 when the server does not say
  const MonitorInfo& primary() const;
};

ScreenLayout queryScreenLayout(Display* display, int screen);

// The layout in the saver's screen coordinates, where the primary monitor's
// top-left corner is the origin (X puts the origin at the root's corner instead).
std::vector<MonitorInfo> monitorsFromPrimary(const ScreenLayout& layout);
// The whole root window as x, y in left/top and width, height in right/bottom.
Rect virtualScreenFromPrimary(const ScreenLayout& layout);

}  // namespace skid::platform
