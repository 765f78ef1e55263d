// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The primary screen as the saver found it, read through GDI.
#pragma once
#include "platform/seam/desktop.h"

namespace skid::platform {

class GdiScreen final : public ScreenSource {
 public:
  bool screenSize(int& width, int& height) override;
  bool grab(int width, int height, std::vector<std::uint8_t>& pixels) override;
};

}  // namespace skid::platform
