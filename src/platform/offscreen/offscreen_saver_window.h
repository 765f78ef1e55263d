// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver's window system without a display: one OSMesa buffer stands for the
// OpenGL window and a single monitor, and time moves only when the caller says.
#pragma once
#include <memory>

#include "platform/offscreen/offscreen_context.h"
#include "platform/offscreen/virtual_time_source.h"
#include "platform/seam/saver_window.h"

namespace skid::platform {

class OffscreenSaverWindow final : public SaverWindowSystem {
 public:
  OffscreenSaverWindow(int width, int height, ScreenSource& screen);

  bool windowed() const override { return false; }
  Area saverClientRect() override { return {0, 0, width_, height_}; }
  void primaryScreenSize(std::int32_t& width, std::int32_t& height) override;
  std::vector<MonitorInfo> monitors() override;
  Area virtualScreen() override { return {0, 0, width_, height_}; }
  bool screenToClient(std::int32_t&, std::int32_t&) override { return true; }

  [[nodiscard]] bool createGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  void moveGlWindow(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  Area glClientRect() override;
  void swapBuffers() override;
  void destroyGlWindow() override { context_.reset(); }

  ScreenSource& screen() override { return screen_; }
  TimeSource& timeSource() override { return clock_; }

  VirtualTimeSource& clock() { return clock_; }
  // The last frame, valid after the first swap.
  const OffscreenContext* context() const { return context_.get(); }

 private:
  std::int32_t width_;
  std::int32_t height_;
  ScreenSource& screen_;
  VirtualTimeSource clock_;
  std::unique_ptr<OffscreenContext> context_;
};

}  // namespace skid::platform
