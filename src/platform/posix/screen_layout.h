// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The monitors of a desktop as its window system reports them, and their move
// into the saver's screen coordinates. Shared by the desktop adapters; each asks
// its own window system for the layout.
#pragma once
#include <vector>

#include "platform/seam/saver_window.h"

namespace skid::platform {

struct ScreenLayout {
  // Root-window coordinates; exactly one monitor carries kPrimaryMonitor.
  std::vector<MonitorInfo> monitors;
  Edges root;            // (0, 0, width, height) of the root window
  double refreshHz = 0;  // 0 when the server does not say
  const MonitorInfo& primary() const;
};

// The layout in the saver's screen coordinates, where the primary monitor's
// top-left corner is the origin (X puts the origin at the root's corner instead).
std::vector<MonitorInfo> monitorsFromPrimary(const ScreenLayout& layout);
// The whole root window, its corner in the saver's screen coordinates.
Area virtualScreenFromPrimary(const ScreenLayout& layout);

}  // namespace skid::platform
