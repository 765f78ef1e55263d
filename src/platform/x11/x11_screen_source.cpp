// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/x11/x11_screen_source.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "platform/x11/x11_display.h"
#include "platform/x11/x11_image.h"

namespace skid::platform {
namespace {

// The pixmap XScreenSaver stored on the window it handed us, if any.
Pixmap screenshotPixmap(Display* display, Window window) {
  if (window == 0) return 0;
  const Atom property = XInternAtom(display, "_SCREENSAVER_SCREENSHOT", True);
  if (property == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  XErrorTrap trap(display);
  const int status =
      XGetWindowProperty(display, window, property, 0, 1, False, XA_PIXMAP, &type, &format, &count, &remaining, &data);
  Pixmap pixmap = 0;
  if (!trap.failed() && status == Success && type == XA_PIXMAP && format == 32 && count == 1 && data != nullptr)
    pixmap = static_cast<Pixmap>(*reinterpret_cast<unsigned long*>(data));
  if (data != nullptr) XFree(data);
  return pixmap;
}

std::unique_ptr<DrawableImage> readPixmap(Display* display, Pixmap pixmap) {
  Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  XErrorTrap trap(display);
  const Status status = XGetGeometry(display, pixmap, &root, &x, &y, &width, &height, &border, &depth);
  if (trap.failed() || status == 0) return nullptr;
  return DrawableImage::read(display, pixmap, 0, 0, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

X11ScreenSource::X11ScreenSource(Display* display, int screen, Area primary, Window handedWindow, bool rootIsCovered)
    : display_(display),
      screen_(screen),
      primary_(primary),
      handedWindow_(handedWindow),
      rootIsCovered_(rootIsCovered) {}

X11ScreenSource::~X11ScreenSource() = default;

std::optional<PixelRows> X11ScreenSource::capture() {
  if (const Pixmap pixmap = screenshotPixmap(display_, handedWindow_)) picture_ = readPixmap(display_, pixmap);
  if (!picture_ && !rootIsCovered_)
    picture_ = DrawableImage::read(display_, RootWindow(display_, screen_), primary_.x, primary_.y, primary_.width,
                                   primary_.height);
  if (!picture_) return std::nullopt;
  return picture_->pixels();
}

}  // namespace skid::platform
