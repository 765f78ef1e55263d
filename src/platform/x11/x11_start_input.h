// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Input while the full-screen saver is still starting: its window is not shown
// and holds no grab yet, so no events come. The state of the pointer and the
// keyboard is asked for instead, and a key pressed, a button held or the pointer
// moved since the first look ends the saver before its first frame.
#pragma once
#include <X11/Xlib.h>

#include <array>

#include "host/pointer_slack.h"

namespace skid::platform {

// Where the pointer is on the screen and which buttons are down; false when the
// pointer is on another screen.
struct PointerState {
  int rootX = 0;
  int rootY = 0;
  unsigned mask = 0;
};
bool queryPointer(Display* display, Window window, PointerState& state);

class X11StartInput {
 public:
  X11StartInput(Display* display, PointerSlack& slack) : display_(display), slack_(slack) {}
  // The first call only takes note of how things are: a key or button still
  // down from starting the saver counts only once let go and pressed again.
  bool arrived();

 private:
  Display* display_;
  PointerSlack& slack_;
  bool looked_ = false;
  std::array<char, 32> keysDown_{};
  unsigned buttonsDown_ = 0;
};

}  // namespace skid::platform
