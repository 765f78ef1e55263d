// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/x11/glx_window.h"

#include <GL/glxext.h>

#include <cstring>

#include "platform/seam/messages.h"
#include "platform/x11/x11_display.h"

namespace skid::platform {
namespace {

// Double-buffered RGBA with a depth buffer, deepest depth first as GLX sorts them.
XVisualInfo* chooseVisual(Display* display, int screen) {
  int errorBase = 0;
  int eventBase = 0;
  if (!glXQueryExtension(display, &errorBase, &eventBase)) return nullptr;
  for (int depthBits : {24, 16}) {
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 1,   GLX_GREEN_SIZE, 1, GLX_BLUE_SIZE,
                        1,        GLX_DEPTH_SIZE,   depthBits,    None};
    if (XVisualInfo* visual = glXChooseVisual(display, screen, attributes)) return visual;
  }
  return nullptr;
}

bool hasExtension(const char* list, const char* name) {
  if (list == nullptr) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + length, name)) {
    const bool startsWord = at == list || at[-1] == ' ';
    const bool endsWord = at[length] == ' ' || at[length] == '\0';
    if (startsWord && endsWord) return true;
  }
  return false;
}

template <typename Function>
Function glxFunction(const char* name) {
  return reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

}  // namespace

void GlxWindow::prepareContext() {
  prepared_ = true;
  visual_.reset(chooseVisual(display_, screen_));
  if (visual_) context_ = glXCreateContext(display_, visual_.get(), nullptr, True);
}

bool GlxWindow::create(Window parent, int x, int y, int width, int height, bool overrideRedirect) {
  if (!prepared_) prepareContext();
  const XVisualInfo* visual = visual_.get();
  if (visual == nullptr) return windowCreationFailed(UserMessage::CantSetPixelFormat);

  XErrorTrap trap(display_);
  const Window root = RootWindow(display_, screen_);
  colormap_ = XCreateColormap(display_, root, visual->visual, AllocNone);
  XSetWindowAttributes attributes{};
  attributes.colormap = colormap_;
  attributes.border_pixel = 0;
  attributes.background_pixmap = None;
  attributes.override_redirect = overrideRedirect ? True : False;
  // Input over the OpenGL window reaches the saver window, as over the saver window.
  attributes.event_mask = ExposureMask | StructureNotifyMask;
  window_ = XCreateWindow(display_, parent, x, y, static_cast<unsigned>(width > 0 ? width : 1),
                          static_cast<unsigned>(height > 0 ? height : 1), 0, visual->depth, InputOutput, visual->visual,
                          CWColormap | CWBorderPixel | CWBackPixmap | CWEventMask | CWOverrideRedirect, &attributes);
  XStoreName(display_, window_, "https://skidplane.example.org/");
  XMapWindow(display_, window_);
  if (trap.failed()) {
    window_ = 0;
    return windowCreationFailed(UserMessage::CantCreateWindow);
  }

  if (context_ == nullptr) return windowCreationFailed(UserMessage::CantGetRenderingContext);
  if (!glXMakeCurrent(display_, window_, context_)) return windowCreationFailed(UserMessage::CantActivateRc);
  synced_ = requestSwapInterval();
  return true;
}

// Asks only to set the interval: reading it back through glXQueryDrawable crashes
// some Mesa versions, and whether the driver honours it shows in the frame times.
bool GlxWindow::requestSwapInterval() {
  const char* extensions = glXQueryExtensionsString(display_, screen_);
  if (hasExtension(extensions, "GLX_EXT_swap_control")) {
    if (auto set = glxFunction<PFNGLXSWAPINTERVALEXTPROC>("glXSwapIntervalEXT")) {
      set(display_, window_, 1);
      return true;
    }
  }
  if (hasExtension(extensions, "GLX_MESA_swap_control")) {
    if (auto set = glxFunction<PFNGLXSWAPINTERVALMESAPROC>("glXSwapIntervalMESA")) return set(1) == 0;
  }
  if (hasExtension(extensions, "GLX_SGI_swap_control")) {
    if (auto set = glxFunction<PFNGLXSWAPINTERVALSGIPROC>("glXSwapIntervalSGI")) return set(1) == 0;
  }
  return false;
}

void GlxWindow::move(int x, int y, int width, int height) {
  if (window_ == 0) return;
  XMoveResizeWindow(display_, window_, x, y, static_cast<unsigned>(width > 0 ? width : 1),
                    static_cast<unsigned>(height > 0 ? height : 1));
}

Area GlxWindow::clientRect() {
  XWindowAttributes attributes{};
  if (window_ == 0 || !XGetWindowAttributes(display_, window_, &attributes)) return {};
  return {0, 0, attributes.width, attributes.height};
}

void GlxWindow::swapBuffers() {
  if (window_ != 0) glXSwapBuffers(display_, window_);
}

void GlxWindow::destroy() {
  if (context_ != nullptr) {
    glXMakeCurrent(display_, None, nullptr);
    glXDestroyContext(display_, context_);
    context_ = nullptr;
  }
  visual_.reset();
  prepared_ = false;
  if (window_ != 0) {
    XDestroyWindow(display_, window_);
    window_ = 0;
  }
  if (colormap_ != 0) {
    XFreeColormap(display_, colormap_);
    colormap_ = 0;
  }
  XFlush(display_);
}

}  // namespace skid::platform
