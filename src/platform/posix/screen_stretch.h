// The screen picture squeezed or stretched into the texture's size the way GDI's
// StretchBlt does in COLORONCOLOR mode: whole pixels dropped or repeated, no
// blending.
#pragma once
#include <cstdint>
#include <vector>

namespace skid::platform {

// A picture as four bytes per pixel, B, G, R, x, rows top first.
struct ScreenPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

// width x height pixels of B, G, R, x, bottom row first, as ScreenSource::grab
// delivers them.
void stretchToBottomUp(const ScreenPixels& source, int width, int height, std::vector<std::uint8_t>& out);

}  // namespace skid::platform
