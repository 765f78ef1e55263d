// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/pixel_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace skid {
namespace {

constexpr std::uint32_t kWindowGl = kPixelSupportOpenGl | kPixelDrawToWindow | kPixelDoubleBuffer;

PixelFormatInfo format(std::uint32_t flags, int colorBits, int depthBits) {
  PixelFormatInfo info;
  info.flags = flags;
  info.colorBits = static_cast<std::uint8_t>(colorBits);
  info.depthBits = static_cast<std::uint8_t>(depthBits);
  return info;
}

int pickFrom(const std::vector<PixelFormatInfo>& formats) {
  return pickPixelFormat([&](int index, PixelFormatInfo& info) {
    if (index < 1 || index > static_cast<int>(formats.size())) return false;
    info = formats[static_cast<std::size_t>(index - 1)];
    return true;
  });
}

TEST(PixelFormat, ScoresHardwareThenDepthThenColour) {
  struct Case {
    PixelFormatInfo format;
    int score;
  };
  const Case cases[] = {
      {format(kWindowGl, 16, 16), 2048},
      {format(kWindowGl | kPixelGenericFormat | kPixelGenericAccelerated, 32, 16), 1056},
      {format(kWindowGl | kPixelGenericFormat, 24, 24), 68},
      {format(kWindowGl, 17, 0), 2017},  // (16 - 17) / 2 cuts toward zero
      {format(kWindowGl, 24, 0), 2020},
  };
  for (const Case& c : cases) EXPECT_EQ(pixelFormatScore(c.format), c.score);
}

TEST(PixelFormat, PicksTheFirstOfTheBestCandidates) {
  const PixelFormatInfo hardware = format(kWindowGl, 16, 16);
  const PixelFormatInfo accelerated = format(kWindowGl | kPixelGenericFormat | kPixelGenericAccelerated, 32, 16);
  EXPECT_EQ(pickFrom({accelerated, hardware}), 2);
  EXPECT_EQ(pickFrom({hardware, accelerated, hardware}), 1);  // a tie keeps the lower number

  PixelFormatInfo colourIndex = format(kWindowGl, 32, 32);
  colourIndex.pixelType = kPixelTypeColorIndex;
  const PixelFormatInfo singleBuffered = format(kPixelSupportOpenGl | kPixelDrawToWindow, 32, 32);
  const PixelFormatInfo bitmapOnly = format(kPixelSupportOpenGl | kPixelDoubleBuffer, 32, 32);
  EXPECT_EQ(pickFrom({colourIndex, singleBuffered, bitmapOnly, accelerated}), 4);
}

TEST(PixelFormat, NoCandidateLeavesTheChoiceToTheSystem) {
  EXPECT_EQ(pickFrom({}), 0);
  EXPECT_EQ(pickFrom({format(kPixelSupportOpenGl, 32, 24)}), 0);
}

TEST(PixelFormat, PalettisedRgbaSpreadsEachChannelsLevels) {
  PixelFormatInfo rgb332 = format(kWindowGl | kPixelNeedPalette, 8, 16);
  rgb332.redBits = 3;
  rgb332.redShift = 0;
  rgb332.greenBits = 3;
  rgb332.greenShift = 3;
  rgb332.blueBits = 2;
  rgb332.blueShift = 6;
  ASSERT_TRUE(needsPalette(rgb332));
  const std::vector<PaletteEntry> palette = buildPalette(rgb332, std::vector<PaletteEntry>(256, {9, 9, 9, 9}));
  ASSERT_EQ(palette.size(), 256u);
  const int reds[] = {0, 36, 72, 109, 145, 182, 218, 255};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(palette[static_cast<std::size_t>(i)].red, reds[i]) << i;
  EXPECT_EQ(palette[8].red, 0);
  EXPECT_EQ(palette[8].green, 36);
  EXPECT_EQ(palette[0xc0].blue, 255);
  EXPECT_EQ(palette[0xc0].flags, 0);
}

TEST(PixelFormat, ColourIndexKeepsTheSystemColoursButTheFirstFour) {
  PixelFormatInfo indexed = format(kWindowGl, 4, 16);
  indexed.pixelType = kPixelTypeColorIndex;
  ASSERT_TRUE(needsPalette(indexed));
  const std::vector<PaletteEntry> palette = buildPalette(indexed, std::vector<PaletteEntry>(16, {9, 8, 7, 0}));
  ASSERT_EQ(palette.size(), 16u);
  EXPECT_EQ(palette[1].red, 255);
  EXPECT_EQ(palette[1].flags, kPaletteNoCollapse);
  EXPECT_EQ(palette[3].blue, 255);
  EXPECT_EQ(palette[4].red, 9);
  EXPECT_EQ(palette[4].flags, 0);
  EXPECT_FALSE(needsPalette(format(kWindowGl, 32, 24)));
}

TEST(PixelFormat, AChannelWithoutBitsStaysDark) {
  PixelFormatInfo redOnly = format(kWindowGl | kPixelNeedPalette, 2, 0);
  redOnly.redBits = 2;
  const std::vector<PaletteEntry> palette = buildPalette(redOnly, {});
  ASSERT_EQ(palette.size(), 4u);
  EXPECT_EQ(palette[3].red, 255);
  EXPECT_EQ(palette[3].green, 0);
  EXPECT_EQ(palette[3].blue, 0);
}

}  // namespace
}  // namespace skid
