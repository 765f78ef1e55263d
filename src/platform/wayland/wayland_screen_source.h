// The screen as it was: a copy of the primary output, taken the first time it is
// asked for, which is before any surface of the saver shows.
#pragma once
#include <optional>

#include "platform/desktop.h"
#include "platform/wayland/wayland_client.h"
#include "platform/x11/screen_stretch.h"

namespace skid::platform {

class WaylandScreenSource final : public ScreenSource {
 public:
  // output: null where there is none to copy.
  WaylandScreenSource(WaylandClient& client, const WaylandOutput* output) : client_(client), output_(output) {}

  bool screenSize(int& width, int& height) override;
  bool grab(int width, int height, std::vector<std::uint8_t>& pixels) override;

 private:
  const ScreenPixels* picture();

  WaylandClient& client_;
  const WaylandOutput* output_;
  std::optional<ScreenPixels> picture_;
  bool taken_ = false;
};

}  // namespace skid::platform
