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
// From here on every signal that would end the saver when sent to it (SIGTERM,
// SIGINT, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2, SIGPIPE, the real-time
// ones and the rest) is ignored, and a stop already asked for is called off: a
// locked saver ends only when the password unlocks, since ending would leave the
// session locked with nothing to unlock it. The signals of a crash (SIGSEGV,
// SIGABRT and the like) keep ending it: a process in that state cannot go on,
// and its guard starts another in its place.
void ignoreEveryRequestToEnd();
// The same, and the signals of a crash too when they are sent: for the lock's
// guard, which has nothing that could break.
void ignoreEverySignalThatEnds();
// Every one of those signals back to its default action: for a child of the
// guard, which then chooses its own.
void restoreDefaultSignals();

}  // namespace skid::platform
