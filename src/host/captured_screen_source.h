// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A screen picture taken once, the first time it is asked for, and handed out
// squeezed or stretched to the size asked; each window system says how it is
// taken and keeps the pixels.
#pragma once
#include <optional>

#include "host/screen_stretch.h"
#include "platform/seam/desktop.h"

namespace skid {

class CapturedScreenSource : public platform::ScreenSource {
 public:
  bool screenSize(int& width, int& height) override;
  bool grab(int width, int height, std::vector<std::uint8_t>& pixels) override;
  // Every later grab fails.
  void releasePicture() override;

 protected:
  // Called once. The rows stay valid while the source lives; nothing when the
  // screen cannot be read.
  virtual std::optional<PixelRows> capture() = 0;
  // Frees what holds the rows capture() gave.
  virtual void releaseCapture() = 0;

 private:
  const PixelRows* picture();

  std::optional<PixelRows> picture_;
  bool taken_ = false;
};

}  // namespace skid
