// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lock on a Wayland compositor: the guard, and the locker under it, which
// runs the saver on the lock surfaces of the locked session, from the start
// (--lock) or once the saver ran its grace period (--lock-after).
#include "apps/skidplane/lock_runs.h"
#include "apps/skidplane/wayland_start.h"
#include "lock/lock_privacy.h"
#include "platform/seam/messages.h"
#include "platform/wayland/lean_allocator.h"
#include "platform/wayland/wayland_saver_loop.h"
#include "platform/wayland/wayland_saver_window.h"
#include "platform/wayland_lock/lock_guard_spare.h"
#include "platform/wayland_lock/lock_surfaces.h"
#include "platform/wayland_lock/locked_process.h"
#include "platform/wayland_lock/minimal_lock.h"
#include "platform/wayland_lock/password_check.h"
#include "platform/wayland_lock/session_locker.h"

namespace skid {
namespace {

int runLockerOnWayland(const SaverOptions& options, const platform::GuardLink& guard) {
  if (const std::optional<int> refused = refusedOnWayland(options)) return *refused;
  if (options.lock) {
    platform::protectLockedProcess();
    guard.locking();
  }
  platform::WaylandClient client(nullptr);
  if (!reachedCompositor(client)) {
    guard.nothingToGuard();
    return 1;
  }
  guard.beat();
  platform::SessionLock lock(client);
  platform::LockSurfaces lockSurfaces(client, lock);
  platform::WaylandSaverPlan plan;
  plan.fullScreen = options.mode == SaverMode::FullScreen;
  if (options.lock) plan.grant = &lockSurfaces;
  platform::WaylandSaverWindow window(client, plan);
  // A compositor without a session lock or surfaces will not have them for
  // another locker either.
  const bool canNeverLock = client.sessionLock() == nullptr || client.compositor() == nullptr;
  if (!window.open()) {
    if (canNeverLock || lock.state() == platform::SessionLock::State::Finished) guard.nothingToGuard();
    return 1;
  }
  if (options.lockAfterSeconds && client.sessionLock() == nullptr) {
    platform::messageBox(UserMessage::NoSessionLockForLockAfter);
    guard.nothingToGuard();
    return 1;
  }

  guard.beat();
  platform::shareHeapsBetweenThreads();
  platform::Unlocker unlocker(platform::currentUserName(), platform::kPamService);
  // Before any key is read: locked, a process short of memory must not find it
  // has no room for the fonts at the first key.
  if (!unlocker.prepare(window.promptArea(), window.promptPixelsPerUnit())) {
    platform::messageBox(UserMessage::LockPromptUndrawable);
    return 1;
  }
  SaverHost host(window);
  SaverHost::Options hostOptions = hostOptionsOf(options, window.scale());
  hostOptions.adjustSettings = [&options, &unlocker, saver = hostOptions.adjustSettings](Settings& record,
                                                                                         bool& spansAllMonitors) {
    saver(record, spansAllMonitors);
    unlocker.limitChecks(record);
    if (options.lockShowsScreen) record.LockShowsScreen = true;
    if (options.lock) hideGroundForLock(record);
  };
  hostOptions.drawOver = [&] {
    if (window.holder() != nullptr) unlocker.draw(host.glRect(), window.promptArea(), window.promptPixelsPerUnit());
  };
  guard.beat();
  const StartResult started = host.create(hostOptions);
  // A session already locked has only the saver's prompt to unlock it, so the
  // saver stays without its scene, and the user was told why it shows none.
  const bool lockedWithoutScene = started == StartResult::DataUnusable && window.holder() != nullptr;
  if (started != StartResult::Running && !lockedWithoutScene) {
    if (lock.state() == platform::SessionLock::State::Finished) guard.nothingToGuard();
    unlocker.release();
    host.destroy();
    return exitCodeOf(started);
  }
  platform::SessionLockerPlan lockPlan;
  lockPlan.lock = &lock;
  lockPlan.surfaces = &lockSurfaces;
  lockPlan.unlocker = &unlocker;
  lockPlan.guard = guard;
  if (options.lockAfterSeconds) lockPlan.lockAfterSeconds = static_cast<double>(*options.lockAfterSeconds);
  platform::SessionLocker locker(window, host, lockPlan);
  return platform::runWaylandSaverLoop(client, window, host, frameDelayOf(options), &locker);
}

}  // namespace

int runGuardedLock(const SaverOptions& options) {
  const auto runLocker = [&options](LockerStart start, const platform::GuardLink& guard) {
    if (start == LockerStart::Minimal) return platform::runMinimalLock(guard);
    if (start == LockerStart::First) return runLockerOnWayland(options, guard);
    // The lock was asked for: the new locker takes it over at once.
    SaverOptions takeOver = options;
    takeOver.lock = true;
    takeOver.lockAfterSeconds.reset();
    return runLockerOnWayland(takeOver, guard);
  };
  // Run again by a locker as its spare guard: the same command line, and the
  // lock to guard only once both the guard and the locker are gone.
  if (const std::optional<platform::SpareOrders> orders = platform::takeSpareOrders()) {
    if (!platform::watchAsSpare(*orders)) return 0;
    return platform::guardLock(true, runLocker, {}, LockerStart::TakeOver);
  }
  return platform::guardLock(options.lock, runLocker);
}

}  // namespace skid
