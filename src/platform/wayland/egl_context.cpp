// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/egl_context.h"

#include <EGL/eglext.h>

#include <vector>

#include "platform/seam/messages.h"

namespace skid::platform {
namespace {

// An opaque picture: a config with alpha would let the compositor blend the
// desktop through wherever the scene leaves alpha below one.
EGLConfig chooseConfig(EGLDisplay display) {
  const EGLint wanted[] = {EGL_SURFACE_TYPE,
                           EGL_WINDOW_BIT,
                           EGL_RENDERABLE_TYPE,
                           EGL_OPENGL_BIT,
                           EGL_RED_SIZE,
                           8,
                           EGL_GREEN_SIZE,
                           8,
                           EGL_BLUE_SIZE,
                           8,
                           EGL_DEPTH_SIZE,
                           16,
                           EGL_NONE};
  EGLint count = 0;
  if (!eglChooseConfig(display, wanted, nullptr, 0, &count) || count <= 0) return nullptr;
  std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
  eglChooseConfig(display, wanted, configs.data(), count, &count);
  for (EGLConfig config : configs) {
    EGLint alpha = 0;
    eglGetConfigAttrib(display, config, EGL_ALPHA_SIZE, &alpha);
    if (alpha == 0) return config;
  }
  return configs.front();
}

}  // namespace

EglContext::~EglContext() { destroy(); }

bool EglContext::create(wl_display* display) {
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_WAYLAND_KHR, display, nullptr);
  EGLint major = 0;
  EGLint minor = 0;
  if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor) || !eglBindAPI(EGL_OPENGL_API)) {
    display_ = EGL_NO_DISPLAY;
    return windowCreationFailed(UserMessage::CantSetPixelFormat);
  }
  config_ = chooseConfig(display_);
  if (config_ == nullptr) return windowCreationFailed(UserMessage::CantSetPixelFormat);
  context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, nullptr);
  if (context_ == EGL_NO_CONTEXT) return windowCreationFailed(UserMessage::CantGetRenderingContext);
  return true;
}

void EglContext::destroy() {
  if (display_ == EGL_NO_DISPLAY) return;
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
  eglTerminate(display_);
  context_ = EGL_NO_CONTEXT;
  display_ = EGL_NO_DISPLAY;
}

bool EglWindowSurface::create(EglContext& context, wl_surface* surface, int width, int height) {
  context_ = &context;
  window_ = wl_egl_window_create(surface, width, height);
  if (window_ == nullptr) return windowCreationFailed(UserMessage::CantCreateWindow);
  surface_ = eglCreatePlatformWindowSurface(context.display(), context.config(), window_, nullptr);
  if (surface_ == EGL_NO_SURFACE) return windowCreationFailed(UserMessage::CantCreateWindow);
  return true;
}

bool EglWindowSurface::makeCurrent() {
  if (!eglMakeCurrent(context_->display(), surface_, surface_, context_->context())) return false;
  if (!intervalSet_) {
    eglSwapInterval(context_->display(), 0);
    intervalSet_ = true;
  }
  return true;
}

void EglWindowSurface::swap() { eglSwapBuffers(context_->display(), surface_); }

void EglWindowSurface::destroy() {
  if (surface_ != EGL_NO_SURFACE) {
    if (eglGetCurrentSurface(EGL_DRAW) == surface_)
      eglMakeCurrent(context_->display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(context_->display(), surface_);
  }
  if (window_ != nullptr) wl_egl_window_destroy(window_);
  surface_ = EGL_NO_SURFACE;
  window_ = nullptr;
}

}  // namespace skid::platform
