// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A line of text in the saver's own small bitmap letters, for what is written
// over a frame without any font library: the frame rate. Every letter takes a
// cell of 6 x 13 dots, the baseline 2 dots above the cell's foot; the set holds
// the digits, the space and "FPS:.-". Other characters leave their cell empty.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace skid {

inline constexpr int kLetterCellWidth = 6;
inline constexpr int kLetterCellHeight = 13;

struct TextColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// Premultiplied blue, green, red, alpha, top row first: opaque where a letter
// has a dot, clear elsewhere.
struct TextPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bgra;
};

// The text at scale x scale pixels per dot (1 to 8; outside that, the nearest).
TextPicture drawBitmapText(std::string_view text, TextColour colour, int scale);

}  // namespace skid
