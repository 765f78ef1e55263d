// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lock's run, from a parsed command line to the process's exit code.
#pragma once
#include "apps/skidplane/saver_options.h"

namespace skid {

// --lock and --lock-after on Wayland: this process becomes the lock's guard,
// and the saver runs in a locker process under it, which locks the session and
// hands the saver's window over to the lock.
int runGuardedLock(const SaverOptions& options);

}  // namespace skid
