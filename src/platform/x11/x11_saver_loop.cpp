#include "platform/x11/x11_saver_loop.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "host/saver_host.h"
#include "platform/messages.h"
#include "platform/x11/frame_pacer.h"
#include "platform/x11/x11_display.h"

namespace skid::platform {
namespace {

volatile std::sig_atomic_t stopRequested = 0;
// How long the ordinary way out may take once a stop was asked for.
constexpr unsigned kStopGraceSeconds = 1;

// The loop sees the request between frames. A frame that does not end (a driver
// stuck in a call, a load that takes minutes) must not keep the saver on screen,
// so the grace period's alarm ends the process by the signal it was sent.
void requestStop(int number) {
  if (stopRequested == 0) {
    stopRequested = number;
    ::alarm(kStopGraceSeconds);
  }
}

void stopNow(int) {
  const int number = stopRequested != 0 ? static_cast<int>(stopRequested) : SIGTERM;
  std::signal(number, SIG_DFL);
  std::raise(number);
  ::_exit(128 + number);
}

// A nudge of the desk is not a wish to stop the saver.
constexpr int kMouseSlack = 4;

class InputRules {
 public:
  explicit InputRules(X11SaverWindow& window) : window_(window) {}

  // True when the event ends the saver.
  bool ends(XEvent& event) {
    switch (event.type) {
      case KeyPress:
        if (window_.kind() == SaverWindowKind::FullScreen) return true;
        return window_.kind() == SaverWindowKind::Ordinary && isCloseKey(event.xkey);
      case ButtonPress:
        return window_.kind() == SaverWindowKind::FullScreen;
      case MotionNotify:
        return window_.kind() == SaverWindowKind::FullScreen && movedFarEnough(event.xmotion);
      case ClientMessage:
        return window_.closeRequest() != 0 && static_cast<Atom>(event.xclient.data.l[0]) == window_.closeRequest();
      case DestroyNotify:
        return event.xdestroywindow.window == window_.saverWindow();
      default:
        return false;
    }
  }

 private:
  static bool isCloseKey(XKeyEvent& key) {
    const KeySym symbol = XLookupKeysym(&key, 0);
    return symbol == XK_Escape || symbol == XK_q;
  }

  bool movedFarEnough(const XMotionEvent& motion) {
    if (!anchored_) {
      anchored_ = true;
      anchorX_ = motion.x_root;
      anchorY_ = motion.y_root;
      return false;
    }
    return std::abs(motion.x_root - anchorX_) > kMouseSlack || std::abs(motion.y_root - anchorY_) > kMouseSlack;
  }

  X11SaverWindow& window_;
  bool anchored_ = false;
  int anchorX_ = 0;
  int anchorY_ = 0;
};

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  action.sa_handler = stopNow;
  sigaction(SIGALRM, &action, nullptr);
}

int runSaverLoop(X11SaverWindow& window, SaverHost& host, double framePeriodSeconds) {
  InputRules input(window);
  FramePacer pacer(framePeriodSeconds);
  Display* display = window.display();
  // Where the pointer rests when the saver appears is the point it must leave.
  Window rootReturn = 0;
  Window child = 0;
  int rootX = 0;
  int rootY = 0;
  int x = 0;
  int y = 0;
  unsigned mask = 0;
  if (XQueryPointer(display, window.saverWindow(), &rootReturn, &child, &rootX, &rootY, &x, &y, &mask)) {
    XEvent anchor{};
    anchor.type = MotionNotify;
    anchor.xmotion.x_root = rootX;
    anchor.xmotion.y_root = rootY;
    input.ends(anchor);
  }

  while (!quitPosted()) {
    if (stopRequested) postQuit(0);
    while (!quitPosted() && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (input.ends(event)) postQuit(0);
    }
    if (quitPosted()) break;
    host.frame();
    pacer.wait();
  }
  const int exitCode = quitExitCode();
  {
    // A handed window may be gone already, and our window with it.
    XErrorTrap trap(display);
    host.destroy();
  }
  return exitCode;
}

}  // namespace skid::platform
