// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lock's password prompt drawn with Pango and Cairo: a dark panel with the
// user's name, the dots and the status line, in the pixels of an output of the
// given scale so that the text is as sharp there as the desktop's own.
#pragma once
#include <cstdint>
#include <vector>

#include "host/lock_prompt.h"

namespace skid::platform {

struct PromptPicture {
  int width = 0;
  int height = 0;
  // Premultiplied alpha, blue, green, red, alpha in memory, top row first.
  std::vector<std::uint8_t> pixels;
};

// The panel's size in logical units, before the scale.
inline constexpr int kPromptWidth = 400;
inline constexpr int kPromptHeight = 136;

// An empty picture when Cairo could not draw.
PromptPicture drawPromptPicture(const PromptView& view, int scale);

}  // namespace skid::platform
