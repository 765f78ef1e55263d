// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "bare_window.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

namespace skid::bench {

int runBareWindow() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("bare window: no display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 1,   GLX_GREEN_SIZE, 1, GLX_BLUE_SIZE,
                      1,        GLX_DEPTH_SIZE,   24,           None};
  XVisualInfo* visual = glXChooseVisual(display, screen, attributes);
  if (visual == nullptr) {
    std::fputs("bare window: no GLX visual\n", stderr);
    return 1;
  }
  const Window root = RootWindow(display, screen);
  XSetWindowAttributes windowAttributes{};
  windowAttributes.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
  windowAttributes.override_redirect = True;
  const Window window = XCreateWindow(display, root, 0, 0, static_cast<unsigned>(DisplayWidth(display, screen)),
                                      static_cast<unsigned>(DisplayHeight(display, screen)), 0, visual->depth,
                                      InputOutput, visual->visual, CWColormap | CWOverrideRedirect, &windowAttributes);
  XMapWindow(display, window);
  GLXContext context = glXCreateContext(display, visual, nullptr, True);
  if (context == nullptr || !glXMakeCurrent(display, window, context)) {
    std::fputs("bare window: no GL context\n", stderr);
    return 1;
  }
  glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glXSwapBuffers(display, window);
  for (;;) pause();
}

}  // namespace skid::bench
