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

}  // namespace skid::platform
