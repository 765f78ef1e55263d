// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/x11/x11_saver_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/seam/clock.h"
#include "platform/seam/messages.h"
#include "platform/x11/x11_display.h"

namespace skid::platform {
namespace {

// Desktops that draw their own background on a window over the root mark it with
// __SWM_VROOT; drawing "on the root" means drawing there.
Window virtualRoot(Display* display, Window root) {
  const Atom marker = XInternAtom(display, "__SWM_VROOT", True);
  if (marker == None) return root;
  Window parent = 0;
  Window rootReturn = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = root;
  if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && found == root; ++i) {
      Atom type = None;
      int format = 0;
      unsigned long items = 0;
      unsigned long remaining = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display, children[i], marker, 0, 1, False, XA_WINDOW, &type, &format, &items, &remaining,
                             &data) == Success &&
          type == XA_WINDOW && items == 1 && data != nullptr)
        found = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
      if (data != nullptr) XFree(data);
    }
    if (children != nullptr) XFree(children);
  }
  return found;
}

Cursor makeBlankCursor(Display* display, Window window) {
  static const char empty[1] = {0};
  const Pixmap bitmap = XCreateBitmapFromData(display, window, empty, 1, 1);
  XColor black{};
  const Cursor cursor = XCreatePixmapCursor(display, bitmap, bitmap, &black, &black, 0, 0);
  XFreePixmap(display, bitmap);
  return cursor;
}

}  // namespace

X11SaverWindow::X11SaverWindow(Display* display, const SaverWindowPlan& plan)
    : display_(display),
      screenNumber_(DefaultScreen(display)),
      plan_(plan),
      layout_(queryScreenLayout(display, DefaultScreen(display))),
      gl_(display, DefaultScreen(display)),
      startInput_(display, pointerSlack_) {}

X11SaverWindow::~X11SaverWindow() {
  gl_.destroy();
  if (grabbed_) stepAside();
  if (blankCursor_ != 0) XFreeCursor(display_, blankCursor_);
  if (ownsSaver_) XDestroyWindow(display_, saver_);
  XFlush(display_);
}

bool X11SaverWindow::open() {
  const Window root = RootWindow(display_, screenNumber_);
  switch (plan_.kind) {
    case SaverWindowKind::FullScreen:
    case SaverWindowKind::Ordinary: createOwnWindow(); break;
    case SaverWindowKind::Root: saver_ = virtualRoot(display_, root); break;
    case SaverWindowKind::Handed: {
      XErrorTrap trap(display_);
      XWindowAttributes attributes{};
      const bool exists = XGetWindowAttributes(display_, plan_.handed, &attributes) != 0;
      // Learn when the other program takes its window away.
      XSelectInput(display_, plan_.handed, attributes.your_event_mask | StructureNotifyMask);
      if (trap.failed() || !exists) {
        char id[32];
        std::snprintf(id, sizeof id, "0x%lx", plan_.handed);
        messageBox(UserMessage::NoHandedWindow, id);
        return false;
      }
      saver_ = plan_.handed;
      break;
    }
  }
  const Window handed = plan_.kind == SaverWindowKind::Handed ? plan_.handed : 0;
  screen_ = std::make_unique<X11ScreenSource>(display_, screenNumber_, layout_.primary().monitor.area(), handed,
                                              plan_.desktopCovered);
  return true;
}

void X11SaverWindow::createOwnWindow() {
  const Window root = RootWindow(display_, screenNumber_);
  const bool fullScreen = plan_.kind == SaverWindowKind::FullScreen;
  XSetWindowAttributes attributes{};
  attributes.background_pixel = BlackPixel(display_, screenNumber_);
  attributes.override_redirect = fullScreen ? True : False;
  attributes.event_mask = KeyPressMask | ButtonPressMask | StructureNotifyMask | (fullScreen ? PointerMotionMask : 0);
  const Area area = fullScreen ? layout_.root.area() : Area{0, 0, plan_.width, plan_.height};
  saver_ = XCreateWindow(display_, root, area.x, area.y, static_cast<unsigned>(area.width),
                         static_cast<unsigned>(area.height), 0, CopyFromParent, InputOutput, CopyFromParent,
                         CWBackPixel | CWOverrideRedirect | CWEventMask, &attributes);
  ownsSaver_ = true;
  XStoreName(display_, saver_, plan_.title);
  XClassHint classHint{const_cast<char*>("skidplane"), const_cast<char*>("Skidplane")};
  XSetClassHint(display_, saver_, &classHint);
  if (fullScreen) {
    blankCursor_ = makeBlankCursor(display_, saver_);
    XDefineCursor(display_, saver_, blankCursor_);
    return;
  }
  // The picture is laid out for one size, so the ordinary window keeps it.
  XSizeHints hints{};
  hints.flags = PMinSize | PMaxSize;
  hints.min_width = hints.max_width = plan_.width;
  hints.min_height = hints.max_height = plan_.height;
  XSetWMNormalHints(display_, saver_, &hints);
  deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display_, saver_, &deleteWindow_, 1);
}

void X11SaverWindow::show() {
  if (!ownsSaver_) return;
  XMapRaised(display_, saver_);
  XSync(display_, False);
  if (plan_.kind == SaverWindowKind::FullScreen) grabInput();
}

// Another program may hold the keyboard for a moment (a menu, a key binding), so
// the grab is tried for up to a second.
void X11SaverWindow::grabInput() {
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int keyboard = XGrabKeyboard(display_, saver_, True, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (keyboard == GrabSuccess) {
      XGrabPointer(display_, saver_, True, ButtonPressMask | PointerMotionMask, GrabModeAsync, GrabModeAsync, None,
                   blankCursor_, CurrentTime);
      grabbed_ = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Without the keyboard, focus still brings key presses to the saver.
  XSetInputFocus(display_, saver_, RevertToParent, CurrentTime);
}

void X11SaverWindow::stepAside() {
  XUngrabPointer(display_, CurrentTime);
  XUngrabKeyboard(display_, CurrentTime);
  grabbed_ = false;
  if (ownsSaver_ && plan_.kind == SaverWindowKind::FullScreen) XUnmapWindow(display_, saver_);
  XSync(display_, False);
}

bool X11SaverWindow::windowed() const {
  return plan_.kind == SaverWindowKind::Handed || plan_.kind == SaverWindowKind::Ordinary;
}

Area X11SaverWindow::saverClientRect() {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display_, saver_, &attributes)) return {};
  return {0, 0, attributes.width, attributes.height};
}

void X11SaverWindow::primaryScreenSize(std::int32_t& width, std::int32_t& height) {
  const Area primary = layout_.primary().monitor.area();
  width = primary.width;
  height = primary.height;
}

std::vector<MonitorInfo> X11SaverWindow::monitors() { return monitorsFromPrimary(layout_); }

Area X11SaverWindow::virtualScreen() { return virtualScreenFromPrimary(layout_); }

bool X11SaverWindow::screenToClient(std::int32_t& x, std::int32_t& y) {
  const Edges& origin = layout_.primary().monitor;
  int clientX = 0;
  int clientY = 0;
  Window child = 0;
  if (!XTranslateCoordinates(display_, RootWindow(display_, screenNumber_), saver_, x + origin.left, y + origin.top,
                             &clientX, &clientY, &child))
    return false;
  x = clientX;
  y = clientY;
  return true;
}

// On the root the OpenGL window stays below every other window, as the desktop does.
bool X11SaverWindow::createGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  const bool onRoot = plan_.kind == SaverWindowKind::Root;
  if (!gl_.create(saver_, x, y, width, height, onRoot)) return false;
  if (onRoot) XLowerWindow(display_, gl_.window());
  return true;
}

void X11SaverWindow::moveGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  gl_.move(x, y, width, height);
}

void X11SaverWindow::swapBuffers() { gl_.swapBuffers(); }

TimeSource& X11SaverWindow::timeSource() { return systemTimeSource(); }

bool X11SaverWindow::inputEndsStart() {
  if (plan_.kind != SaverWindowKind::FullScreen || !startInput_.arrived()) return false;
  // Input ends the saver as it does once it runs; the request also cuts a
  // picture's decoding short.
  postQuit(0);
  return true;
}

}  // namespace skid::platform
