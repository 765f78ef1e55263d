// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The OpenGL child window inside the saver window, with its GLX context current
// on the one thread of the saver from creation to teardown. The context may be
// made on another thread beforehand, while it is current nowhere.
#pragma once
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <memory>

#include "platform/seam/saver_window.h"

namespace skid::platform {

class GlxWindow {
 public:
  GlxWindow(Display* display, int screen) : display_(display), screen_(screen) {}
  ~GlxWindow() { destroy(); }
  GlxWindow(const GlxWindow&) = delete;
  GlxWindow& operator=(const GlxWindow&) = delete;

  // The slow half of create, with no window yet: loads the driver and makes the
  // context. It may run on another thread through the same connection (the
  // display is opened for threads), and shows nothing: create reports what
  // failed here.
  void prepareContext();
  // Shows the saver's own message ("Sorry dude. ...") and returns false on failure.
  // A window made on the root is a top-level one: overrideRedirect keeps window
  // managers from framing it.
  [[nodiscard]] bool create(Window parent, int x, int y, int width, int height, bool overrideRedirect = false);
  void move(int x, int y, int width, int height);
  Area clientRect();
  void swapBuffers();
  void destroy();

  Window window() const { return window_; }
  // True when the driver took a swap interval of one, so swaps wait for the display.
  bool syncedToDisplay() const { return synced_; }

 private:
  struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
  };

  bool requestSwapInterval();

  Display* display_;
  int screen_;
  bool prepared_ = false;
  std::unique_ptr<XVisualInfo, XFreeDeleter> visual_;
  Window window_ = 0;
  Colormap colormap_ = 0;
  GLXContext context_ = nullptr;
  bool synced_ = false;
};

}  // namespace skid::platform
