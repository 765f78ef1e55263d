// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A window system for the placement tests: they ask only about the saver window,
// the monitors and the coordinates, so the OpenGL window, the screen and the
// clock are never made, and asking for the screen or the clock is a test fault.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "platform/seam/saver_window.h"

namespace skid::testing {

class MonitorsOnlyWindows : public platform::SaverWindowSystem {
 public:
  bool createGlWindow(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { return false; }
  void moveGlWindow(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  platform::Area glClientRect() override { return {}; }
  void swapBuffers() override {}
  void destroyGlWindow() override {}
  platform::ScreenSource& screen() override { std::abort(); }
  platform::TimeSource& timeSource() override { std::abort(); }
};

}  // namespace skid::testing
