// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/wayland_saver_loop.h"

#include <chrono>

#include "core/process_state.h"
#include "host/saver_host.h"
#include "platform/wayland_lock/hidden_screen.h"
#include "platform/wayland_lock/locked_process.h"
#include "platform/seam/messages.h"
#include "platform/posix/frame_pacer.h"
#include "platform/posix/stop_signals.h"
#include "platform/wayland/wayland_input.h"

namespace skid::platform {
namespace {
// Waits for events are cut short by signals; the bound only keeps a lost wake-up
// from mattering.
constexpr int kLongestWaitMs = 250;
// How long the compositor may take to see the unlock before the process ends.
constexpr int kUnlockTimeoutMs = 3000;

// Before the lock is asked for, the process guards what it will hold, and its
// guard learns that a death from now on leaves a lock to take over.
void prepareToLock(const WaylandLockPlan& plan) {
  protectLockedProcess();
  plan.guard.locking();
}

}  // namespace

int runWaylandSaverLoop(WaylandClient& client, WaylandSaverWindow& window, SaverHost& host, double minimumPeriod,
                        const WaylandLockPlan& lockPlan) {
  WaylandInput input(client, &window);
  FramePacer pacer(minimumPeriod);
  const bool canLock = lockPlan.lock != nullptr && lockPlan.unlocker != nullptr;
  // Locked, keys are the password's.
  if (canLock && window.sessionLock() != nullptr) input.lockKeys(lockPlan.unlocker);
  const auto lockAt =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(lockPlan.lockAfterSeconds.value_or(0.0));
  bool toldShown = false;
  while (!processState().quit.posted()) {
    const bool locked = window.sessionLock() != nullptr;
    // Each round reads the compositor's events, the keys among them: a beat
    // tells the guard that the lock still answers.
    lockPlan.guard.beat();
    if (locked && !toldShown) {
      lockPlan.guard.shown();
      toldShown = true;
    }
    if (!locked && (stopSignalled() || window.anyClosed())) {
      postQuit(0);
      break;
    }
    if (!locked && canLock && lockPlan.lockAfterSeconds && std::chrono::steady_clock::now() >= lockAt) {
      hideGrabbedScreen(host);
      prepareToLock(lockPlan);
      if (!window.lockSession(*lockPlan.lock)) {
        if (lockPlan.lock->state() == SessionLock::State::Finished) lockPlan.guard.nothingToGuard();
        postQuit(1);
        break;
      }
      input.lockKeys(lockPlan.unlocker);
    }
    // The compositor may take the lock back (another way of unlocking): the
    // session is no longer ours to show.
    if (locked && window.sessionLock()->state() == SessionLock::State::Finished) {
      lockPlan.guard.nothingToGuard();
      postQuit(0);
      break;
    }
    if (locked && lockPlan.unlocker->poll()) {
      // The guard hears of it once the compositor confirmed: a locker that dies
      // in between leaves its guard to lock again, the safe side.
      if (!lockPlan.lock->unlock(kUnlockTimeoutMs)) {
        messageBox(UserMessage::UnlockUnconfirmed);
        postQuit(1);
      } else {
        lockPlan.guard.unlocked();
        postQuit(0);
      }
      break;
    }
    if (window.followConfigures()) host.resize();
    // A delay between frames is spent reading the compositor, so input ends the
    // saver at once however long the frames are held back.
    int waitMs = kLongestWaitMs;
    if (window.readyForFrame()) {
      waitMs = pacer.millisecondsUntilDue(kLongestWaitMs);
      if (waitMs == 0) {
        pacer.frameBegun();
        host.frame();
      }
    }
    if (!client.dispatchWaiting(waitMs)) {
      messageBox(UserMessage::CompositorConnectionBroke);
      postQuit(1);
    }
  }
  const int exitCode = processState().quit.exitCode();
  giveTeardownItsOwnSecond();
  if (lockPlan.unlocker != nullptr) lockPlan.unlocker->release();
  host.destroy();
  return exitCode;
}

}  // namespace skid::platform
