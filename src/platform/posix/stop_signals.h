// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// SIGTERM and SIGINT end the saver the ordinary way, through its loop's
// teardown: XScreenSaver and the idle daemons stop a saver with SIGTERM. Whatever
// the saver is doing, it is gone a second after the signal.
#pragma once

namespace skid::platform {

// From here on the two signals only set a flag; they also cut short a wait in
// poll or select, so the loop sees the flag at once.
void catchStopSignals();
bool stopSignalled();
// The frames have stopped in time after a signal; the teardown has a second of
// its own.
void giveTeardownItsOwnSecond();
// From here on the signals that would end the saver (SIGTERM, SIGINT, SIGHUP,
// SIGQUIT) are ignored, and a stop already asked for is called off: a locked
// saver ends only when the password unlocks, since ending would leave the
// session locked with nothing to unlock it.
void ignoreStopSignals();

}  // namespace skid::platform
