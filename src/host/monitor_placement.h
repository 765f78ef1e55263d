// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Where the OpenGL window lies inside the saver window: over the primary monitor,
// or stretched over every monitor so that one picture spans them all.
#pragma once
#include <vector>

#include "platform/seam/saver_window.h"

namespace skid {

// The primary screen's size with the primary monitor's top-left corner in
// saver-window client coordinates. Without a monitor flagged primary the corner
// stays at 0, 0.
platform::Area placeOnPrimaryMonitor(platform::SaverWindowSystem& windows);
// The virtual screen with its corner in client coordinates.
platform::Area spanVirtualScreen(platform::SaverWindowSystem& windows);

}  // namespace skid
