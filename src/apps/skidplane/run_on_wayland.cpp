// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver on a Wayland compositor: over every output on the overlay layer (or
// full screen where there is no layer shell), on the lock surfaces of a locked
// session, or in an ordinary window. There is no window of another program to
// draw in and no root window.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "apps/skidplane/saver_runs.h"
#include "platform/wayland_lock/lock_guard_spare.h"
#include "host/saver_host.h"
#include "platform/wayland/lean_allocator.h"
#include "platform/wayland_lock/lock_surfaces.h"
#include "platform/wayland_lock/locked_process.h"
#include "platform/wayland_lock/minimal_lock.h"
#include "platform/wayland_lock/password_check.h"
#include "platform/wayland_lock/session_locker.h"
#include "platform/seam/messages.h"
#include "platform/wayland/wayland_client.h"
#include "platform/wayland/wayland_saver_loop.h"
#include "platform/wayland/wayland_saver_window.h"
#include "lock/lock_privacy.h"
#include "settings/settings.h"

namespace skid {

int runOnWayland(const SaverOptions& options, const platform::GuardLink& guard) {
  if (options.mode == SaverMode::Root || options.mode == SaverMode::InWindow) {
    std::fprintf(stderr, "skidplane: --root and --window-id need an X display; on Wayland use --fullscreen.\n");
    return 2;
  }
  if (options.lock) {
    platform::protectLockedProcess();
    guard.locking();
  }
  platform::WaylandClient client(nullptr);
  if (!client.connected() || client.broken()) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "skidplane: cannot connect to the Wayland compositor \"%s\". Use --x11 for an X display.\n",
                 name != nullptr ? name : "wayland-0");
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
  std::optional<platform::Unlocker> unlocker;
  if (options.locks()) {
    platform::shareHeapsBetweenThreads();
    unlocker.emplace(platform::currentUserName(), platform::kPamService);
    // Before any key is read: locked, a process short of memory must not find
    // it has no room for the fonts at the first key.
    if (!unlocker->prepare(window.promptArea(), window.promptPixelsPerUnit())) {
      platform::messageBox(UserMessage::LockPromptUndrawable);
      return 1;
    }
  }
  SaverHost host(window);
  SaverHost::Options hostOptions;
  hostOptions.seed = options.seed;
  hostOptions.showFrameRate = options.showFps;
  hostOptions.textScale = window.scale();
  hostOptions.adjustSettings = [&options, &unlocker](Settings& record, bool& spansAllMonitors) {
    applyRunSettings(options.run, record, spansAllMonitors);
    if (unlocker) unlocker->limitChecks(record);
    if (options.lockShowsScreen) record.LockShowsScreen = true;
    if (options.lock) hideGroundForLock(record);
  };
  if (options.locks()) {
    hostOptions.drawOver = [&] {
      if (window.holder() != nullptr) unlocker->draw(host.glRect(), window.promptArea(), window.promptPixelsPerUnit());
    };
  }
  guard.beat();
  const StartResult started = host.create(hostOptions);
  // A session already locked has only the saver's prompt to unlock it, so the
  // saver stays without its scene, and the user was told why it shows none.
  const bool lockedWithoutScene = started == StartResult::DataUnusable && window.holder() != nullptr;
  if (started != StartResult::Running && !lockedWithoutScene) {
    if (lock.state() == platform::SessionLock::State::Finished) guard.nothingToGuard();
    if (unlocker) unlocker->release();
    host.destroy();
    return exitCodeOf(started);
  }
  // The compositor paces the frames; only the delay the user asked for adds to it.
  const double delay = static_cast<double>(options.delayMicroseconds) * 1e-6;
  if (!options.locks()) return platform::runWaylandSaverLoop(client, window, host, delay);
  platform::SessionLockerPlan lockPlan;
  lockPlan.lock = &lock;
  lockPlan.surfaces = &lockSurfaces;
  lockPlan.unlocker = &*unlocker;
  lockPlan.guard = guard;
  if (options.lockAfterSeconds) lockPlan.lockAfterSeconds = static_cast<double>(*options.lockAfterSeconds);
  platform::SessionLocker locker(window, host, lockPlan);
  return platform::runWaylandSaverLoop(client, window, host, delay, &locker);
}

int runGuardedLock(const SaverOptions& options) {
  const auto runLocker = [&options](platform::LockerStart start, const platform::GuardLink& guard) {
    if (start == platform::LockerStart::Minimal) return platform::runMinimalLock(guard);
    if (start == platform::LockerStart::First) return runOnWayland(options, guard);
    // The lock was asked for: the new locker takes it over at once.
    SaverOptions takeOver = options;
    takeOver.lock = true;
    takeOver.lockAfterSeconds.reset();
    return runOnWayland(takeOver, guard);
  };
  // Run again by a locker as its spare guard: the same command line, and the
  // lock to guard only once both the guard and the locker are gone.
  if (const std::optional<platform::SpareOrders> orders = platform::takeSpareOrders()) {
    if (!platform::watchAsSpare(*orders)) return 0;
    return platform::guardLock(true, runLocker, {}, platform::LockerStart::TakeOver);
  }
  return platform::guardLock(options.lock, runLocker);
}

}  // namespace skid
