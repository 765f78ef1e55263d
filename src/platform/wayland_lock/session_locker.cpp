// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/session_locker.h"

#include "platform/seam/messages.h"
#include "platform/wayland_lock/hidden_screen.h"
#include "platform/wayland_lock/locked_process.h"

namespace skid::platform {
namespace {
// How long the compositor may take to see the unlock before the process ends.
constexpr int kUnlockTimeoutMs = 3000;

}  // namespace

SessionLocker::SessionLocker(WaylandSaverWindow& window, SaverHost& host, const SessionLockerPlan& plan)
    : window_(window),
      host_(host),
      plan_(plan),
      lockAt_(std::chrono::steady_clock::now() +
              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  std::chrono::duration<double>(plan.lockAfterSeconds.value_or(0.0)))) {}

// Locked, keys are the password's.
void SessionLocker::started(WaylandInput& input) {
  if (window_.holder() != nullptr) input.lockKeys(plan_.unlocker);
}

std::optional<int> SessionLocker::round(WaylandInput& input) {
  const bool locked = window_.holder() != nullptr;
  // Each round reads the compositor's events, the keys among them: a beat
  // tells the guard that the lock still answers.
  plan_.guard.beat();
  if (locked && !toldShown_) {
    plan_.guard.shown();
    toldShown_ = true;
  }
  if (!locked && plan_.lockAfterSeconds && std::chrono::steady_clock::now() >= lockAt_) {
    hideGrabbedScreen(host_);
    // Before the lock is asked for, the process guards what it will hold, and
    // its guard learns that a death from now on leaves a lock to take over.
    protectLockedProcess();
    plan_.guard.locking();
    if (!window_.handOver(*plan_.surfaces)) {
      if (plan_.lock->state() == SessionLock::State::Finished) plan_.guard.nothingToGuard();
      return 1;
    }
    input.lockKeys(plan_.unlocker);
  }
  if (!locked) return std::nullopt;
  // The compositor may take the lock back (another way of unlocking): the
  // session is no longer ours to show.
  if (plan_.lock->state() == SessionLock::State::Finished) {
    plan_.guard.nothingToGuard();
    return 0;
  }
  if (!plan_.unlocker->poll()) return std::nullopt;
  // The guard hears of it once the compositor confirmed: a locker that dies in
  // between leaves its guard to lock again, the safe side.
  if (!plan_.lock->unlock(kUnlockTimeoutMs)) {
    messageBox(UserMessage::UnlockUnconfirmed);
    return 1;
  }
  plan_.guard.unlocked();
  return 0;
}

}  // namespace skid::platform
