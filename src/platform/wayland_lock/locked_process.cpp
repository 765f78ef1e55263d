// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/locked_process.h"

#include <sys/prctl.h>

#include "platform/wayland_lock/lock_guard.h"
#include "platform/posix/stop_signals.h"

namespace skid::platform {

void protectLockedProcess() {
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  ignoreEveryRequestToEnd();
  ignoreJobControlStops();
}

}  // namespace skid::platform
