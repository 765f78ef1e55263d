// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/x11/x11_display.h"

#include <cstdlib>

namespace skid::platform {
namespace {
// Xlib's handler has no user data; one trap at a time is all the saver needs.
bool trappedError = false;
int recordError(Display*, XErrorEvent*) {
  trappedError = true;
  return 0;
}
// The GL driver loads on a thread of its own while the screen is read through
// the same connection. Xlib 1.8 and later open every display this way anyway.
Display* openForThreads(const std::string& name) {
  XInitThreads();
  return XOpenDisplay(name.empty() ? nullptr : name.c_str());
}

}  // namespace

X11Display::X11Display(const std::string& name) : requested_(name), display_(openForThreads(name)) {}

X11Display::~X11Display() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

std::string X11Display::name() const { return XDisplayName(requested_.empty() ? nullptr : requested_.c_str()); }

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
  XSync(display_, False);
  trappedError = false;
  previous_ = XSetErrorHandler(recordError);
}

XErrorTrap::~XErrorTrap() {
  XSync(display_, False);
  XSetErrorHandler(previous_);
}

bool XErrorTrap::failed() {
  XSync(display_, False);
  return trappedError;
}

}  // namespace skid::platform
