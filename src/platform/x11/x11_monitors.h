// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The monitors of an X screen as XRandR or Xinerama report them; one pretend
// monitor, the whole screen, where neither extension answers.
#pragma once
#include <X11/Xlib.h>

#include "host/screen_layout.h"

namespace skid::platform {

ScreenLayout queryScreenLayout(Display* display, int screen);

}  // namespace skid::platform
