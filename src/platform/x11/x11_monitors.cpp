// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/x11/x11_monitors.h"

#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

namespace skid::platform {
namespace {

MonitorInfo monitorAt(int x, int y, int width, int height) {
  const Edges edges = Area{x, y, width, height}.edges();
  return MonitorInfo{edges, edges, 0};
}

bool randrMonitors(Display* display, Window root, std::vector<MonitorInfo>& monitors) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor)) return false;
  if (major < 1 || (major == 1 && minor < 5)) return false;
  int count = 0;
  XRRMonitorInfo* list = XRRGetMonitors(display, root, True, &count);
  if (list == nullptr) return false;
  for (int i = 0; i < count; ++i) {
    MonitorInfo monitor = monitorAt(list[i].x, list[i].y, list[i].width, list[i].height);
    if (list[i].primary) monitor.flags = kPrimaryMonitor;
    monitors.push_back(monitor);
  }
  XRRFreeMonitors(list);
  return !monitors.empty();
}

// Xinerama has no primary flag; its first screen is the one desktops treat so.
bool xineramaMonitors(Display* display, std::vector<MonitorInfo>& monitors) {
  int eventBase = 0;
  int errorBase = 0;
  if (!XineramaQueryExtension(display, &eventBase, &errorBase) || !XineramaIsActive(display)) return false;
  int count = 0;
  XineramaScreenInfo* list = XineramaQueryScreens(display, &count);
  if (list == nullptr) return false;
  for (int i = 0; i < count; ++i)
    monitors.push_back(monitorAt(list[i].x_org, list[i].y_org, list[i].width, list[i].height));
  XFree(list);
  return !monitors.empty();
}

double currentRefreshRate(Display* display, Window root) {
  int eventBase = 0;
  int errorBase = 0;
  if (!XRRQueryExtension(display, &eventBase, &errorBase)) return 0;
  XRRScreenConfiguration* config = XRRGetScreenInfo(display, root);
  if (config == nullptr) return 0;
  const short rate = XRRConfigCurrentRate(config);
  XRRFreeScreenConfigInfo(config);
  return rate > 0 ? rate : 0;
}

}  // namespace

ScreenLayout queryScreenLayout(Display* display, int screen) {
  ScreenLayout layout;
  const Window root = RootWindow(display, screen);
  layout.root = Edges{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
  // Where neither extension answers, the layout's one monitor is the whole screen.
  if (!randrMonitors(display, root, layout.monitors)) xineramaMonitors(display, layout.monitors);
  layout.ensurePrimary();
  layout.refreshHz = currentRefreshRate(display, root);
  return layout;
}

}  // namespace skid::platform
