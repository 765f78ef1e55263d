#include "platform/x11/x11_start_input.h"

namespace skid::platform {

bool X11StartInput::arrived() {
  Window root = 0;
  Window child = 0;
  int rootX = 0;
  int rootY = 0;
  int x = 0;
  int y = 0;
  unsigned mask = 0;
  if (!XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y, &mask)) return false;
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
  const bool moved = slack_.movedFarEnough(rootX, rootY);
  if (!looked_) {
    looked_ = true;
    keysDown_ = keys;
    buttonsDown_ = mask & kButtons;
    return false;
  }
  return newKey || newButton || moved;
}

}  // namespace skid::platform
