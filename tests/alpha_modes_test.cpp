// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/alpha_modes.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

TEST(AlphaModesTest, PicturesSwapToRgbAndTakeAlphaByTheirRules) {
  // Memory order B, G, R, x; the first pixel is the picture's bottom-left one.
  const std::vector<std::uint8_t> bgrx = {
      255, 0,   255, 9,  // magenta: the key
      30,  60,  10,  9,  // (10, 60, 30)
      30,  200, 10,  9,  // (10, 200, 30)
      255, 0,   255, 9,  // magenta again
      0,   0,   0,   9,  // black
  };
  struct Case {
    std::int32_t mode;
    std::uint8_t alpha[5];
  } cases[] = {
      {kAlphaOpaque, {255, 255, 255, 255, 255}},
      {kAlphaColourKey, {0, 255, 255, 0, 255}},
      {kAlphaFromBrightness, {255, 180, 255, 255, 0}},
      {7, {255, 255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> pixels = bgrx;
    applyPictureAlpha(pixels, c.mode);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(pixels[i * 4 + 0], bgrx[i * 4 + 2]) << "mode " << c.mode << " pixel " << i;
      EXPECT_EQ(pixels[i * 4 + 2], bgrx[i * 4 + 0]);
      EXPECT_EQ(pixels[i * 4 + 3], c.alpha[i]) << "mode " << c.mode << " pixel " << i;
    }
  }
}

TEST(AlphaModesTest, BitmapsTakeTheirKeyFromOutsideAndBrightnessOnce) {
  const std::uint8_t key[] = {255, 0, 255};
  const std::uint8_t magenta[] = {255, 0, 255};
  const std::uint8_t green[] = {10, 60, 30};
  EXPECT_EQ(bitmapAlpha(kAlphaFromBrightness, green, key), 60);
  EXPECT_EQ(bitmapAlpha(kAlphaColourKey, magenta, key), 0);
  EXPECT_EQ(bitmapAlpha(kAlphaColourKey, green, key), 255);
  EXPECT_EQ(bitmapAlpha(kAlphaOpaque, magenta, key), 255);
  EXPECT_EQ(bitmapAlpha(-1, green, key), 255);
}

}  // namespace
}  // namespace skid
