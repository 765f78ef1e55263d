// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The X event loop driving the saver host: events first, then one frame, then a
// pause if the display could not show frames that fast.
#pragma once
#include <cstdint>

#include "platform/x11/x11_saver_window.h"

namespace skid {
class SaverHost;
}

namespace skid::platform {

// Runs until the saver is to end (input over a full-screen saver, a closed
// window, the handed window gone, SIGTERM or SIGINT, or a quit posted by a load
// error); tears the host down and returns the exit code.
int runSaverLoop(X11SaverWindow& window, SaverHost& host, double framePeriodSeconds);

}  // namespace skid::platform
