#include "platform/wayland/wayland_screen_source.h"

#include "platform/wayland/screencopy.h"

namespace skid::platform {

const ScreenPixels* WaylandScreenSource::picture() {
  if (!taken_) {
    taken_ = true;
    if (output_ != nullptr) picture_ = copyOutput(client_, *output_);
  }
  return picture_ ? &*picture_ : nullptr;
}

bool WaylandScreenSource::screenSize(int& width, int& height) {
  const ScreenPixels* pixels = picture();
  if (pixels == nullptr) return false;
  width = pixels->width;
  height = pixels->height;
  return true;
}

bool WaylandScreenSource::grab(int width, int height, std::vector<std::uint8_t>& pixels) {
  const ScreenPixels* source = picture();
  if (source == nullptr || width <= 0 || height <= 0) return false;
  stretchToBottomUp(*source, width, height, pixels);
  return true;
}

}  // namespace skid::platform
