// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/x11/x11_start_input.h"

namespace skid::platform {

bool queryPointer(Display* display, Window window, PointerState& state) {
  Window root = 0;
  Window child = 0;
  int x = 0;
  int y = 0;
  return XQueryPointer(display, window, &root, &child, &state.rootX, &state.rootY, &x, &y, &state.mask) != 0;
}

bool X11StartInput::arrived() {
  PointerState pointer;
  if (!queryPointer(display_, DefaultRootWindow(display_), pointer)) return false;
  const unsigned mask = pointer.mask;
  std::array<char, 32> keys{};
  XQueryKeymap(display_, keys.data());
  bool newKey = false;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    newKey = newKey || (keys[i] & ~keysDown_[i]) != 0;
    keysDown_[i] = static_cast<char>(keysDown_[i] & keys[i]);  // a key let go counts when pressed again
  }
  constexpr unsigned kButtons = Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;
  const bool newButton = (mask & kButtons & ~buttonsDown_) != 0;
  buttonsDown_ &= mask;
  const bool moved = slack_.movedFarEnough(pointer.rootX, pointer.rootY);
  if (!looked_) {
    looked_ = true;
    keysDown_ = keys;
    buttonsDown_ = mask & kButtons;
    return false;
  }
  return newKey || newButton || moved;
}

}  // namespace skid::platform
