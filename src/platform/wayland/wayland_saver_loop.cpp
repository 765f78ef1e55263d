// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/wayland_saver_loop.h"

#include "core/process_state.h"
#include "host/saver_host.h"
#include "platform/seam/messages.h"
#include "platform/posix/frame_pacer.h"
#include "platform/posix/stop_signals.h"

namespace skid::platform {
namespace {
// Waits for events are cut short by signals; the bound only keeps a lost wake-up
// from mattering.
constexpr int kLongestWaitMs = 250;

}  // namespace

int runWaylandSaverLoop(WaylandClient& client, WaylandSaverWindow& window, SaverHost& host, double minimumPeriod,
                        WaylandLoopWatch* watch) {
  WaylandInput input(client, &window);
  FramePacer pacer(minimumPeriod);
  if (watch != nullptr) watch->started(input);
  while (!processState().quit.posted()) {
    const bool held = watch != nullptr && watch->holdsWindow();
    if (!held && (stopSignalled() || window.anyClosed())) {
      postQuit(0);
      break;
    }
    if (watch != nullptr) {
      if (const std::optional<int> exitCode = watch->round(input)) {
        postQuit(*exitCode);
        break;
      }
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
  if (watch != nullptr) watch->ended();
  host.destroy();
  return exitCode;
}

}  // namespace skid::platform
