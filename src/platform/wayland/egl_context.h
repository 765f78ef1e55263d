// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The OpenGL context on Wayland: EGL with the desktop OpenGL API, so the renderer
// runs as it does under GLX, and one EGL window surface per wl_surface it draws.
#pragma once
#include <EGL/egl.h>
#include <wayland-client.h>
#include <wayland-egl.h>

namespace skid::platform {

class EglWindowSurface;

class EglContext {
 public:
  EglContext() = default;
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

  // Shows the saver's own message and returns false on failure.
  [[nodiscard]] bool create(wl_display* display);
  bool created() const { return context_ != EGL_NO_CONTEXT; }
  void destroy();

  EGLDisplay display() const { return display_; }
  EGLConfig config() const { return config_; }
  EGLContext context() const { return context_; }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLConfig config_ = nullptr;
  EGLContext context_ = EGL_NO_CONTEXT;
};

class EglWindowSurface {
 public:
  EglWindowSurface() = default;
  ~EglWindowSurface() { destroy(); }
  EglWindowSurface(const EglWindowSurface&) = delete;
  EglWindowSurface& operator=(const EglWindowSurface&) = delete;

  [[nodiscard]] bool create(EglContext& context, wl_surface* surface, int width, int height);
  // Swaps wait for nothing: the saver paces itself by frame callbacks.
  bool makeCurrent();
  void swap();
  void destroy();
  bool created() const { return surface_ != EGL_NO_SURFACE; }

 private:
  EglContext* context_ = nullptr;
  wl_egl_window* window_ = nullptr;
  EGLSurface surface_ = EGL_NO_SURFACE;
  bool intervalSet_ = false;
};

}  // namespace skid::platform
