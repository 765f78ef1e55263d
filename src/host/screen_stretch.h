// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The screen picture made into the ground texture in one pass: squeezed or
// stretched the way GDI's StretchBlt does in COLORONCOLOR mode (whole pixels
// dropped or repeated, no blending), turned upside down and laid out as the
// texture's R, G, B, A bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace skid {

// A picture held elsewhere (an X image, a test card) as four bytes per pixel,
// B, G, R, x, rows top first: data is the top row, each row stride bytes after
// the one above it (a negative stride walks a picture stored bottom row first).
struct PixelRows {
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;
  const std::uint8_t* data = nullptr;
};

// A picture of its own in that layout, rows packed.
struct ScreenPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  PixelRows rows() const { return {width, height, static_cast<std::ptrdiff_t>(width) * 4, bytes.data()}; }
};

// width x height pixels of R, G, B, 255, bottom row first, as ScreenSource::grab
// delivers them; opaque black when the picture is empty.
void stretchToTexture(const PixelRows& source, int width, int height, std::vector<std::uint8_t>& out);

}  // namespace skid
