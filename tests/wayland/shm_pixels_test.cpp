// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/shm_pixels.h"

#include <gtest/gtest.h>
#include <wayland-client-protocol.h>

#include <vector>

namespace skid::platform {
namespace {

// One orange pixel (red 0xff, green 0x80, blue 0x10) in each layout a compositor
// may offer, then a second pixel, padding to the stride, and a second row.
struct Case {
  std::uint32_t format;
  std::vector<std::uint8_t> orange;
};

TEST(ShmPixels, EveryOfferedLayoutReadsAsBlueGreenRed) {
  const Case cases[] = {
      {WL_SHM_FORMAT_XRGB8888, {0x10, 0x80, 0xff, 0x00}},
      {WL_SHM_FORMAT_ARGB8888, {0x10, 0x80, 0xff, 0xff}},
      {WL_SHM_FORMAT_XBGR8888, {0xff, 0x80, 0x10, 0x00}},
      {WL_SHM_FORMAT_ABGR8888, {0xff, 0x80, 0x10, 0xff}},
      {WL_SHM_FORMAT_RGBX8888, {0x00, 0x10, 0x80, 0xff}},
      {WL_SHM_FORMAT_BGRA8888, {0xff, 0xff, 0x80, 0x10}},
      {WL_SHM_FORMAT_RGB888, {0x10, 0x80, 0xff}},
      {WL_SHM_FORMAT_BGR888, {0xff, 0x80, 0x10}},
      // 10 bits a channel: red 0x3ff, green 0x200, blue 0x040.
      {WL_SHM_FORMAT_XRGB2101010, {0x40, 0x00, 0xf8, 0x3f}},
      {WL_SHM_FORMAT_XBGR2101010, {0xff, 0x03, 0x08, 0x04}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const int bytesPerPixel = static_cast<int>(c.orange.size());
    const int stride = bytesPerPixel * 2 + 3;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stride) * 2, 0);
    std::copy(c.orange.begin(), c.orange.end(), bytes.begin() + stride);  // second row, first pixel
    ASSERT_TRUE(readableShmFormat(c.format));
    const auto pixels = toScreenPixels({c.format, 2, 2, stride, false}, bytes.data(), bytes.size());
    ASSERT_TRUE(pixels.has_value());
    ASSERT_EQ(pixels->bytes.size(), 16u);
    EXPECT_EQ(pixels->bytes[8], 0x10);
    EXPECT_EQ(pixels->bytes[9], 0x80);
    EXPECT_EQ(pixels->bytes[10], 0xff);
    EXPECT_EQ(pixels->bytes[0] | pixels->bytes[1] | pixels->bytes[2], 0);
  }
}

TEST(ShmPixels, SixteenBitColourReachesFullBrightness) {
  const std::uint8_t white[2] = {0xff, 0xff};
  const auto pixels = toScreenPixels({WL_SHM_FORMAT_RGB565, 1, 1, 2, false}, white, 2);
  ASSERT_TRUE(pixels.has_value());
  EXPECT_EQ(pixels->bytes[0], 255);
  EXPECT_EQ(pixels->bytes[1], 255);
  EXPECT_EQ(pixels->bytes[2], 255);
}

TEST(ShmPixels, BottomFirstCopiesComeOutTopFirst) {
  // Row 0 in memory is the bottom row: blue 1; row 1 the top: blue 2.
  const std::uint8_t bytes[8] = {1, 0, 0, 0, 2, 0, 0, 0};
  const auto pixels = toScreenPixels({WL_SHM_FORMAT_XRGB8888, 1, 2, 4, true}, bytes, sizeof bytes);
  ASSERT_TRUE(pixels.has_value());
  EXPECT_EQ(pixels->bytes[0], 2);
  EXPECT_EQ(pixels->bytes[4], 1);
}

TEST(ShmPixels, RefusesUnknownFormatsAndShortOrNarrowBuffers) {
  const std::vector<std::uint8_t> bytes(64, 0);
  EXPECT_FALSE(readableShmFormat(WL_SHM_FORMAT_C8));
  EXPECT_FALSE(toScreenPixels({WL_SHM_FORMAT_C8, 2, 2, 8, false}, bytes.data(), bytes.size()));
  // The stride cannot hold a row.
  EXPECT_FALSE(toScreenPixels({WL_SHM_FORMAT_XRGB8888, 4, 2, 12, false}, bytes.data(), bytes.size()));
  // The buffer ends before the last row.
  EXPECT_FALSE(toScreenPixels({WL_SHM_FORMAT_XRGB8888, 4, 5, 16, false}, bytes.data(), bytes.size()));
  EXPECT_FALSE(toScreenPixels({WL_SHM_FORMAT_XRGB8888, 0, 2, 16, false}, bytes.data(), bytes.size()));
}

}  // namespace
}  // namespace skid::platform
