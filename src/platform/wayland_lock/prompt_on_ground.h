// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The minimal lock's picture of one output: a plain ground with the password
// prompt over it where the saver shows it, centred and three fifths down.
#pragma once
#include <cstdint>

namespace skid::platform {

// A prompt's picture: premultiplied alpha, blue, green, red, alpha in memory,
// rows packed, top row first; none where pixels is null (it could not be drawn).
struct PromptPixels {
  const std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

// The ground's colour, as a 32-bit XRGB pixel.
inline constexpr std::uint32_t kMinimalLockGround = 0xff1c2026;

// Fills width x height XRGB8888 pixels (rows stride bytes apart) with the
// ground and lays the prompt over them; a prompt larger than the output is cut
// at its edges, never written past them.
void drawPromptOnGround(std::uint8_t* pixels, int width, int height, int stride, const PromptPixels& prompt);

}  // namespace skid::platform
