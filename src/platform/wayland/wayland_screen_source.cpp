// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/wayland_screen_source.h"

#include "platform/wayland/screencopy.h"

namespace skid::platform {

std::optional<ScreenPixels> WaylandScreenSource::capture() {
  if (output_ == nullptr) return std::nullopt;
  return copyOutput(client_, *output_);
}

}  // namespace skid::platform
