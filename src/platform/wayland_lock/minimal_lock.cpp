// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/minimal_lock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/seam/messages.h"
#include "platform/wayland_lock/locked_process.h"
#include "platform/wayland_lock/password_check.h"
#include "platform/wayland_lock/prompt_on_ground.h"
#include "platform/wayland_lock/prompt_painter.h"
#include "platform/wayland/saver_surface.h"
#include "platform/wayland_lock/session_lock.h"
#include "platform/wayland/shm_buffer.h"
#include "platform/wayland_lock/unlocker.h"
#include "platform/wayland/wayland_client.h"
#include "platform/wayland/wayland_input.h"
#include "settings/settings_store.h"

namespace skid::platform {
namespace {

constexpr int kLockAnswerTimeoutMs = 5000;
constexpr int kLongestWaitMs = 250;
constexpr int kUnlockTimeoutMs = 3000;

// One output's lock surface and the picture it shows.
class LockScreen {
 public:
  LockScreen(WaylandClient& client, const WaylandOutput& output, ext_session_lock_v1* lock)
      : client_(client),
        scale_(std::max(1, output.scale)),
        surface_(client, &output, SurfaceRole::Lock, "3D Skidplane", scale_, lock) {}

  // Draws once the compositor sized the surface, and again whenever the size or
  // the prompt changed.
  void show(const PromptView& view, bool promptChanged) {
    if (!surface_.configured()) return;
    const bool resized = surface_.takeResize();
    if (shown_ && !promptChanged && !resized) return;
    // A new buffer each time: the last one may still be the compositor's.
    auto next = std::make_unique<ShmBuffer>();
    const int width = surface_.width();
    const int height = surface_.height();
    if (!next->create(client_.shm(), width, height, width * 4, WL_SHM_FORMAT_XRGB8888)) return;
    // Where the prompt cannot be drawn, the ground alone still keeps the lock.
    PromptPixels prompt;
    if (painter_.paint(view, placePrompt({0, 0, width, height}, scale_)))
      prompt = {painter_.pixels(), painter_.width(), painter_.height()};
    drawPromptOnGround(next->pixels(), width, height, width * 4, prompt);
    wl_surface_attach(surface_.surface(), next->buffer(), 0, 0);
    wl_surface_damage_buffer(surface_.surface(), 0, 0, width, height);
    wl_surface_commit(surface_.surface());
    buffer_ = std::move(next);
    shown_ = true;
  }

 private:
  WaylandClient& client_;
  int scale_;
  SaverSurface surface_;
  PromptPainter painter_;
  std::unique_ptr<ShmBuffer> buffer_;
  bool shown_ = false;
};

}  // namespace

int runMinimalLock(const GuardLink& guard) {
  protectLockedProcess();
  guard.locking();
  WaylandClient client(nullptr);
  if (!client.connected() || client.broken()) {
    std::fputs("skidplane: cannot connect to the Wayland compositor.\n", stderr);
    guard.nothingToGuard();
    return 1;
  }
  if (client.sessionLock() == nullptr || client.compositor() == nullptr || client.shm() == nullptr) {
    messageBox(UserMessage::NoSessionLock);
    guard.nothingToGuard();
    return 1;
  }
  // The password's page is in place before the lock is asked for.
  Unlocker unlocker(currentUserName(), kPamService);
  Settings record;
  bool spansAllMonitors = true;
  loadSettings(record, spansAllMonitors);
  unlocker.limitChecks(record);
  SessionLock lock(client);
  std::vector<std::unique_ptr<LockScreen>> screens;
  if (!lock.ask()) return 1;
  for (const auto& output : client.outputs())
    screens.push_back(std::make_unique<LockScreen>(client, *output, lock.object()));
  if (!lock.waitLocked(kLockAnswerTimeoutMs)) {
    const bool refused = lock.state() == SessionLock::State::Finished;
    messageBox(refused ? UserMessage::LockRefused : UserMessage::LockUnanswered);
    if (refused) guard.nothingToGuard();
    return 1;
  }
  client.onOutputAdded([&](const WaylandOutput& output) {
    screens.push_back(std::make_unique<LockScreen>(client, output, lock.object()));
  });
  WaylandInput input(client, nullptr);
  input.lockKeys(&unlocker);
  PromptView shown = unlocker.view();
  bool toldShown = false;
  // Each round waits for the compositor's events; the rounds end with the
  // unlock, the lock taken back, or the connection gone.
  for (;;) {
    if (lock.state() == SessionLock::State::Finished) {
      guard.nothingToGuard();
      return 0;
    }
    if (unlocker.poll()) {
      if (!lock.unlock(kUnlockTimeoutMs)) {
        messageBox(UserMessage::UnlockUnconfirmed);
        return 1;
      }
      guard.unlocked();
      return 0;
    }
    const bool changed = !(unlocker.view() == shown);
    shown = unlocker.view();
    for (auto& screen : screens) screen->show(shown, changed);
    guard.beat();
    if (!toldShown) {
      guard.shown();
      toldShown = true;
    }
    if (!client.dispatchWaiting(kLongestWaitMs)) {
      messageBox(UserMessage::CompositorConnectionBroke);
      return 1;
    }
  }
}

}  // namespace skid::platform
