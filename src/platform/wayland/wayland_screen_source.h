// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The screen as it was: a copy of the primary output, taken the first time it is
// asked for, which is before any surface of the saver shows.
#pragma once
#include "host/captured_screen_source.h"
#include "platform/wayland/wayland_client.h"

namespace skid::platform {

class WaylandScreenSource final : public CapturedScreenSource {
 public:
  // output: null where there is none to copy.
  WaylandScreenSource(WaylandClient& client, const WaylandOutput* output) : client_(client), output_(output) {}

 private:
  std::optional<PixelRows> capture() override;
  void releaseCapture() override { copy_.reset(); }

  WaylandClient& client_;
  const WaylandOutput* output_;
  std::optional<ScreenPixels> copy_;
};

}  // namespace skid::platform
