// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/offscreen/offscreen_saver_window.h"

#include <GL/osmesa.h>

#include "platform/seam/messages.h"

namespace skid::platform {

OffscreenSaverWindow::OffscreenSaverWindow(int width, int height, ScreenSource& screen)
    : width_(width), height_(height), screen_(screen) {}

void OffscreenSaverWindow::primaryScreenSize(std::int32_t& width, std::int32_t& height) {
  width = width_;
  height = height_;
}

std::vector<MonitorInfo> OffscreenSaverWindow::monitors() {
  const Edges whole{0, 0, width_, height_};
  return {MonitorInfo{whole, whole, kPrimaryMonitor}};
}

bool OffscreenSaverWindow::createGlWindow(std::int32_t, std::int32_t, std::int32_t width, std::int32_t height) {
  context_ = std::make_unique<OffscreenContext>(width, height);
  if (!context_->valid()) {
    context_.reset();
    return windowCreationFailed(UserMessage::CantGetRenderingContext);
  }
  return true;
}

Area OffscreenSaverWindow::glClientRect() {
  if (!context_) return {};
  return {0, 0, context_->width(), context_->height()};
}

void OffscreenSaverWindow::swapBuffers() { glFinish(); }

}  // namespace skid::platform
