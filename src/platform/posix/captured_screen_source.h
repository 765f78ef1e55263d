// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A screen picture taken once, the first time it is asked for, and handed out
// squeezed or stretched to the size asked; each window system says how it is
// taken.
#pragma once
#include <optional>

#include "platform/seam/desktop.h"
#include "platform/posix/screen_stretch.h"

namespace skid::platform {

class CapturedScreenSource : public ScreenSource {
 public:
  bool screenSize(int& width, int& height) override;
  bool grab(int width, int height, std::vector<std::uint8_t>& pixels) override;

 protected:
  // Nothing when the screen cannot be read.
  virtual std::optional<ScreenPixels> capture() = 0;

 private:
  const ScreenPixels* picture();

  std::optional<ScreenPixels> picture_;
  bool taken_ = false;
};

}  // namespace skid::platform
