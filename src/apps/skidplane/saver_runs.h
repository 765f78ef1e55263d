// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver's run on each display system, from a parsed command line to the
// process's exit code.
#pragma once
#include "apps/skidplane/saver_options.h"
#include "platform/wayland_lock/lock_guard.h"

namespace skid {

int runOnX11(const SaverOptions& options);
// guard: the lock's guard, when this process is its locker.
int runOnWayland(const SaverOptions& options, const platform::GuardLink& guard = {});
// --lock and --lock-after: this process becomes the lock's guard, and the saver
// runs in a locker process under it.
int runGuardedLock(const SaverOptions& options);

}  // namespace skid
