#include "platform/wayland/wayland_saver_loop.h"

#include "core/process_state.h"
#include "host/saver_host.h"
#include "platform/messages.h"
#include "platform/posix/stop_signals.h"
#include "platform/wayland/wayland_input.h"
#include "platform/posix/frame_pacer.h"

namespace skid::platform {
namespace {
// Waits for events are cut short by signals; the bound only keeps a lost wake-up
// from mattering.
constexpr int kLongestWaitMs = 250;
}  // namespace

int runWaylandSaverLoop(WaylandClient& client, WaylandSaverWindow& window, SaverHost& host, double minimumPeriod) {
  WaylandInput input(client, window);
  FramePacer pacer(minimumPeriod);
  while (!processState().quit.posted()) {
    if (stopSignalled() || window.anyClosed()) {
      postQuit(0);
      break;
    }
    if (window.takeResize()) host.resize();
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
      messageBox("The connection to the Wayland compositor broke.", "3D Skidplane");
      postQuit(1);
    }
  }
  const int exitCode = processState().quit.exitCode();
  giveTeardownItsOwnSecond();
  host.destroy();
  return exitCode;
}

}  // namespace skid::platform
