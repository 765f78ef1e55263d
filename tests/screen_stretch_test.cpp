// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/screen_stretch.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

// Each pixel's blue byte is its column, green its row; red marks the picture.
// Rows are padded to show that the stride, not the width, steps between them.
struct Numbered {
  Numbered(int width, int height) : width(width), height(height) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200, 0});
      bytes.insert(bytes.end(), kPadding, 99);
    }
  }
  PixelRows pixels() const { return {width, height, static_cast<std::ptrdiff_t>(width * 4 + kPadding), bytes.data()}; }
  static constexpr int kPadding = 8;
  int width, height;
  std::vector<std::uint8_t> bytes;
};

// The texture pixel's source column and row (its blue and green bytes).
std::pair<int, int> sourceOf(const std::vector<std::uint8_t>& out, int width, int x, int row) {
  const std::size_t at = (static_cast<std::size_t>(row) * width + x) * 4;
  return {out[at + 2], out[at + 1]};
}

TEST(ScreenStretch, SqueezesByDroppingWholePixelsBottomRowFirst) {
  std::vector<std::uint8_t> out;
  stretchToTexture(Numbered(6, 4).pixels(), 3, 2, out);
  ASSERT_EQ(out.size(), 3u * 2u * 4u);
  // Memory row 0 is the picture's bottom half, sampled from source row 2.
  EXPECT_EQ(sourceOf(out, 3, 0, 0), std::make_pair(0, 2));
  EXPECT_EQ(sourceOf(out, 3, 1, 0), std::make_pair(2, 2));
  EXPECT_EQ(sourceOf(out, 3, 2, 1), std::make_pair(4, 0));
}

TEST(ScreenStretch, StretchesByRepeatingPixelsAsOpaqueRgba) {
  std::vector<std::uint8_t> out;
  stretchToTexture(Numbered(2, 3).pixels(), 4, 6, out);
  EXPECT_EQ(sourceOf(out, 4, 1, 5), std::make_pair(0, 0));
  EXPECT_EQ(sourceOf(out, 4, 2, 5), std::make_pair(1, 0));
  EXPECT_EQ(sourceOf(out, 4, 3, 2), std::make_pair(1, 1));
  EXPECT_EQ(sourceOf(out, 4, 3, 0), std::make_pair(1, 2));
  for (std::size_t i = 0; i < out.size(); i += 4) {
    ASSERT_EQ(out[i], 200) << "red first";
    ASSERT_EQ(out[i + 3], 255) << "opaque";
  }
}

TEST(ScreenStretch, AnEmptyPictureGivesOpaqueBlack) {
  std::vector<std::uint8_t> out(3, 7);
  stretchToTexture(PixelRows{}, 2, 2, out);
  EXPECT_EQ(out, std::vector<std::uint8_t>({0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}));
}

}  // namespace
}  // namespace skid
