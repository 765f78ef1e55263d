// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The Wayland event loop driving the saver host: a frame whenever a surface that
// shows the scene asks for one, otherwise a wait for the compositor's events.
#pragma once
#include <optional>

#include "platform/wayland_lock/lock_guard.h"
#include "platform/wayland_lock/session_lock.h"
#include "platform/wayland_lock/unlocker.h"
#include "platform/wayland/wayland_client.h"
#include "platform/wayland/wayland_saver_window.h"

namespace skid {
class SaverHost;
}

namespace skid::platform {

// How the saver locks the session: already locked when the window was made
// (--lock), or after a grace period of the running saver (--lock-after).
struct WaylandLockPlan {
  SessionLock* lock = nullptr;
  Unlocker* unlocker = nullptr;
  std::optional<double> lockAfterSeconds;
  // Told when the lock is asked for, when the password unlocked it and when the
  // compositor took it back.
  GuardLink guard;
};

// Runs until the saver is to end (input over the full-screen saver, a closed
// window or surface, SIGTERM or SIGINT, a quit posted by a load error, the
// compositor gone; once locked, only the right password); tears the host down
// and returns the exit code. minimumPeriod: the least time between frames the
// user asked for, in seconds.
int runWaylandSaverLoop(WaylandClient& client, WaylandSaverWindow& window, SaverHost& host, double minimumPeriod,
                        const WaylandLockPlan& lockPlan = {});

}  // namespace skid::platform
