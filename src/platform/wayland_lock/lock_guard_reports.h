// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What a locker has said on its report pipe, as its guard and its spare guard
// read it.
#pragma once

namespace skid::platform {

struct Reports {
  bool locking = false;
  bool unlocked = false;
  bool nothingToGuard = false;
  bool shown = false;
  // Anything came since the last look, a beat or another report.
  bool heard = false;
};

// What the locker said since the last look; the pipe does not block, so a
// process that kept the writing end open cannot hold the reader. False once
// the pipe is closed: nothing more can come.
bool readReports(int fd, Reports& said);

double secondsNow();

// The process behind a pidfd has ended (or, without a pidfd, is gone).
bool ended(int pidfd, int pid);

}  // namespace skid::platform
