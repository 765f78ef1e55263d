// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/wayland_screen_source.h"

#include <optional>

#include "platform/wayland/kwin_screenshot.h"
#include "platform/wayland/screencopy.h"
#include "platform/wayland/start_input_watch.h"

namespace skid::platform {

std::optional<PixelRows> WaylandScreenSource::capture() {
  if (output_ == nullptr) return std::nullopt;
  if (client_.screencopy() != nullptr) {
    copy_ = copyOutput(client_, *output_);
  } else {
    // KWin offers no screen copy but a screenshot service of its own, over
    // another connection that may keep the saver waiting.
    std::optional<StartInputWatch> watch;
    if (watchInput_) watch.emplace(client_);
    copy_ = kwinScreenshot(*output_, [&] { return watch && (inputArrived_ = watch->arrived()); });
  }
  if (!copy_) return std::nullopt;
  return copy_->rows();
}

}  // namespace skid::platform
