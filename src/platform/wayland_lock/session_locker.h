// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lock in the saver's loop: it locks the session when the saver starts
// locked (--lock) or after a grace period of the running saver (--lock-after),
// gives the keys to the password prompt, and ends the saver only once the
// password unlocked the session or the compositor took the lock back.
#pragma once
#include <chrono>
#include <optional>

#include "platform/wayland/wayland_saver_loop.h"
#include "platform/wayland_lock/lock_guard.h"
#include "platform/wayland_lock/lock_surfaces.h"
#include "platform/wayland_lock/session_lock.h"
#include "platform/wayland_lock/unlocker.h"

namespace skid::platform {

struct SessionLockerPlan {
  SessionLock* lock = nullptr;
  LockSurfaces* surfaces = nullptr;  // the lock's, to hand the window over to
  Unlocker* unlocker = nullptr;
  std::optional<double> lockAfterSeconds;
  // Told when the lock is asked for, when the password unlocked it and when the
  // compositor took it back.
  GuardLink guard;
};

class SessionLocker final : public WaylandLoopWatch {
 public:
  SessionLocker(WaylandSaverWindow& window, SaverHost& host, const SessionLockerPlan& plan);

  void started(WaylandInput& input) override;
  bool holdsWindow() const override { return window_.holder() != nullptr; }
  std::optional<int> round(WaylandInput& input) override;
  void ended() override { plan_.unlocker->release(); }

 private:
  WaylandSaverWindow& window_;
  SaverHost& host_;
  SessionLockerPlan plan_;
  std::chrono::steady_clock::time_point lockAt_;
  bool toldShown_ = false;
};

}  // namespace skid::platform
