// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/x11/x11_saver_loop.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "core/process_state.h"
#include "host/saver_host.h"
#include "platform/seam/messages.h"
#include "platform/posix/stop_signals.h"
#include "platform/posix/frame_pacer.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_start_input.h"

namespace skid::platform {
namespace {

// Waits for input are cut short by signals; the bound only keeps a signal that
// lands just before the wait from holding the saver up.
constexpr int kLongestWaitMs = 100;

class InputRules {
 public:
  explicit InputRules(X11SaverWindow& window) : window_(window) {}

  // True when the event ends the saver.
  bool ends(XEvent& event) {
    switch (event.type) {
      case KeyPress:
        if (window_.kind() == SaverWindowKind::FullScreen) return true;
        return window_.kind() == SaverWindowKind::Ordinary && isCloseKey(event.xkey);
      case ButtonPress: return window_.kind() == SaverWindowKind::FullScreen;
      case MotionNotify:
        return window_.kind() == SaverWindowKind::FullScreen &&
               window_.pointerSlack().movedFarEnough(event.xmotion.x_root, event.xmotion.y_root);
      case ClientMessage:
        return window_.closeRequest() != 0 && static_cast<Atom>(event.xclient.data.l[0]) == window_.closeRequest();
      case DestroyNotify: return event.xdestroywindow.window == window_.saverWindow();
      default: return false;
    }
  }

 private:
  static bool isCloseKey(XKeyEvent& key) {
    const KeySym symbol = XLookupKeysym(&key, 0);
    return symbol == XK_Escape || symbol == XK_q;
  }

  X11SaverWindow& window_;
};

}  // namespace

int runSaverLoop(X11SaverWindow& window, SaverHost& host, double framePeriodSeconds) {
  InputRules input(window);
  FramePacer pacer(framePeriodSeconds);
  Display* display = window.display();
  // Where the pointer rests when the saver appears is the point it must leave,
  // unless the start has looked at it already.
  PointerSlack& slack = window.pointerSlack();
  if (PointerState pointer; !slack.anchored() && queryPointer(display, window.saverWindow(), pointer)) {
    slack.anchor(pointer.rootX, pointer.rootY);
  }

  while (!processState().quit.posted()) {
    if (stopSignalled()) postQuit(0);
    while (!processState().quit.posted() && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (input.ends(event)) postQuit(0);
    }
    if (processState().quit.posted()) break;
    if (const int waitMs = pacer.millisecondsUntilDue(kLongestWaitMs); waitMs > 0) {
      waitForInput(ConnectionNumber(display), waitMs);
      continue;
    }
    pacer.frameBegun();
    host.frame();
  }
  const int exitCode = processState().quit.exitCode();
  giveTeardownItsOwnSecond();
  {
    // A handed window may be gone already, and our window with it.
    XErrorTrap trap(display);
    host.destroy();
  }
  return exitCode;
}

}  // namespace skid::platform
