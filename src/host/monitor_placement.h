// Where the OpenGL window lies inside the saver window: over the primary monitor,
// or stretched over every monitor so that one picture spans them all.
#pragma once
#include <vector>

#include "platform/saver_window.h"

namespace skid {

// The primary monitor's rectangle with its top-left corner in saver-window client
// coordinates and its right and bottom kept in screen coordinates (the width and
// height, since the primary monitor starts at the screen origin). Without a
// monitor flagged primary: (0, 0, screen width, screen height).
platform::Rect placeOnPrimaryMonitor(platform::SaverWindowSystem& windows);
// The virtual screen as x, y (client coordinates), width, height.
platform::Rect spanVirtualScreen(platform::SaverWindowSystem& windows);

}  // namespace skid
