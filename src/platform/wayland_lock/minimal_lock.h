// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lock without the saver: the password prompt on a plain ground on every
// output, drawn with Cairo into shared memory. It needs no OpenGL and no scene,
// so it is what the lock's guard falls back on when the saver keeps failing.
#pragma once
#include "platform/wayland_lock/lock_guard.h"

namespace skid::platform {

// Locks the session, or takes an abandoned lock over, and holds it until the
// password unlocks; returns the exit code.
int runMinimalLock(const GuardLink& guard);

}  // namespace skid::platform
