// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver's OpenGL window on Windows: a child window of the saver window with
// its own device context, a WGL context on the best pixel format, a palette where
// the format needs one, and the 33 ms timer that keeps asking for frames.
#pragma once
#include <windows.h>

#include <functional>

#include "platform/seam/saver_window.h"
#include "platform/win32/frame_dump.h"
#include "platform/win32/gdi_screen.h"

namespace skid::platform {

class WglSaverWindow final : public SaverWindowSystem {
 public:
  WglSaverWindow(HWND saverWindow, bool preview);
  ~WglSaverWindow() override;
  WglSaverWindow(const WglSaverWindow&) = delete;
  WglSaverWindow& operator=(const WglSaverWindow&) = delete;

  // Called for every paint request of the OpenGL window.
  void onPaint(std::function<void()> paint) { paint_ = std::move(paint); }

  bool windowed() const override { return preview_; }
  Area saverClientRect() override;
  void primaryScreenSize(std::int32_t& width, std::int32_t& height) override;
  std::vector<MonitorInfo> monitors() override;
  Area virtualScreen() override;
  bool screenToClient(std::int32_t& x, std::int32_t& y) override;

  [[nodiscard]] bool createGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  void moveGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  Area glClientRect() override;
  void swapBuffers() override;
  void destroyGlWindow() override;

  ScreenSource& screen() override { return screen_; }
  TimeSource& timeSource() override;

 private:
  static LRESULT CALLBACK glWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool setPixelFormat();
  void buildPalette();
  LRESULT realisePalette();

  HWND saverWindow_;
  bool preview_;
  HWND glWindow_ = nullptr;
  HDC glDc_ = nullptr;
  HGLRC glContext_ = nullptr;
  HPALETTE palette_ = nullptr;
  UINT_PTR timerId_ = 0;
  std::function<void()> paint_;
  GdiScreen screen_;
  FrameDump frameDump_;
};

}  // namespace skid::platform
