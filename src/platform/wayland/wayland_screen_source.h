// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The screen as it was: a copy of the primary output, taken the first time it is
// asked for, which is before any surface of the saver shows; through the
// wlroots screen copy, or KWin's screenshot service where that is missing.
#pragma once
#include "host/captured_screen_source.h"
#include "platform/wayland/wayland_client.h"

namespace skid::platform {

class WaylandScreenSource final : public CapturedScreenSource {
 public:
  // output: null where there is none to copy. watchInput: input while the
  // picture is awaited cuts the wait short, and is told by inputArrived.
  WaylandScreenSource(WaylandClient& client, const WaylandOutput* output, bool watchInput)
      : client_(client), output_(output), watchInput_(watchInput) {}

  bool inputArrived() const { return inputArrived_; }

 private:
  std::optional<PixelRows> capture() override;
  void releaseCapture() override { copy_.reset(); }

  WaylandClient& client_;
  const WaylandOutput* output_;
  bool watchInput_;
  bool inputArrived_ = false;
  std::optional<ScreenPixels> copy_;
};

}  // namespace skid::platform
