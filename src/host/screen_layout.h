// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The monitors of a desktop as its window system reports them, and their move
// into the saver's screen coordinates. Pure arithmetic shared by the desktop
// adapters; each asks its own window system for the layout.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/seam/saver_window.h"

namespace skid {

struct ScreenLayout {
  // Root-window coordinates; exactly one monitor carries kPrimaryMonitor.
  std::vector<platform::MonitorInfo> monitors;
  platform::Edges root;  // (0, 0, width, height) of the root window
  double refreshHz = 0;  // 0 when the server does not say

  // Makes the layout whole as the window system left it: with no monitor, one
  // covering the root; with none flagged primary (some servers flag none), the
  // first stands in.
  void ensurePrimary();
  std::size_t primaryIndex() const;
  const platform::MonitorInfo& primary() const { return monitors[primaryIndex()]; }
};

// The layout in the saver's screen coordinates, where the primary monitor's
// top-left corner is the origin (X puts the origin at the root's corner instead).
std::vector<platform::MonitorInfo> monitorsFromPrimary(const ScreenLayout& layout);
// The whole root window, its corner in the saver's screen coordinates.
platform::Area virtualScreenFromPrimary(const ScreenLayout& layout);

}  // namespace skid
