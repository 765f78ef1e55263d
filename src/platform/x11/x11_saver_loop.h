// The X event loop driving the saver host: events first, then one frame, then a
// pause if the display could not show frames that fast.
#pragma once
#include <cstdint>

#include "platform/x11/x11_saver_window.h"

namespace skid {
class SaverHost;
}

namespace skid::platform {

// From here on SIGTERM and SIGINT end the saver the ordinary way, through the
// loop's teardown; XScreenSaver stops its hacks with SIGTERM. Whatever the saver
// is doing, it is gone a second after the signal.
void catchStopSignals();

// Runs until the saver is to end (input over a full-screen saver, a closed
// window, the handed window gone, SIGTERM or SIGINT, or a quit posted by a load
// error); tears the host down and returns the exit code.
int runSaverLoop(X11SaverWindow& window, SaverHost& host, double framePeriodSeconds);

}  // namespace skid::platform
