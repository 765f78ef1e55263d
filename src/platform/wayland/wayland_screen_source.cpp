// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/wayland_screen_source.h"

#include "platform/wayland/screencopy.h"

namespace skid::platform {

std::optional<PixelRows> WaylandScreenSource::capture() {
  if (output_ != nullptr) copy_ = copyOutput(client_, *output_);
  if (!copy_) return std::nullopt;
  return copy_->rows();
}

}  // namespace skid::platform
