// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// An RGBA picture held top row first, the canvas every texture of the default
// content is painted on before a writer stores it.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace skid::content {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

constexpr Rgba rgb(int r, int g, int b) {
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
}
// a + (b - a) * t for t in [0, 1], alpha included.
Rgba mix(Rgba a, Rgba b, float t);
// The colour made brighter (factor > 1) or darker (factor < 1).
Rgba shade(Rgba c, float factor);

class Image {
 public:
  Image(int width, int height, Rgba fill = {});
  int width() const { return width_; }
  int height() const { return height_; }
  Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Rgba at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Fills [x0, x1) x [y0, y1), clipped to the picture.
  void fillRect(int x0, int y0, int x1, int y1, Rgba c);
  // Text in a 5 x 7 pixel font, each font pixel drawn as scale x scale pixels; the
  // font knows digits, capitals and a space.
  void drawText(int x, int y, int scale, std::string_view text, Rgba c);
  static int textWidth(std::string_view text, int scale) { return static_cast<int>(text.size()) * 6 * scale - scale; }

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// Smooth value noise in [0, 1] that repeats every `period` units along x, so a
// texture wrapped around a dome has no seam.
float tileableNoise(float x, float y, int period, std::uint32_t seed);
// Several octaves of tileableNoise: soft shapes with detail, in [0, 1].
float fractalNoise(float x, float y, int period, std::uint32_t seed, int octaves);

}  // namespace skid::content
