// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/screenshot_reply.h"

#include <gtest/gtest.h>

#include <vector>

namespace skid {
namespace {

ScreenshotReply rawReply(std::uint32_t width, std::uint32_t height, std::uint32_t stride, std::uint32_t format) {
  return {"raw", width, height, stride, format};
}

// One orange pixel (red 0xff, green 0x80, blue 0x10) in each Qt format a screen
// comes in, placed first on the second row of a 2 x 2 picture with padded rows.
TEST(ScreenshotReply, EveryScreenFormatReadsAsBlueGreenRed) {
  struct Case {
    std::uint32_t format;
    std::vector<std::uint8_t> orange;
  };
  const Case cases[] = {
      {4, {0x10, 0x80, 0xff, 0xff}},   // RGB32
      {6, {0x10, 0x80, 0xff, 0xff}},   // ARGB32_Premultiplied
      {17, {0xff, 0x80, 0x10, 0xff}},  // RGBA8888
      {13, {0xff, 0x80, 0x10}},        // RGB888
      {29, {0x10, 0x80, 0xff}},        // BGR888
      {7, {0x02, 0xfc}},               // RGB16: 31, 32, 2 of 31, 63, 31
      // 10 bits a channel: red 0x3ff, green 0x200, blue 0x040.
      {21, {0x40, 0x00, 0xf8, 0x3f}},  // RGB30
      {19, {0xff, 0x03, 0x08, 0x04}},  // BGR30
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const auto stride = static_cast<std::uint32_t>(c.orange.size() * 2 + 3);
    std::vector<std::uint8_t> bytes(stride * 2, 0);
    std::copy(c.orange.begin(), c.orange.end(), bytes.begin() + stride);
    const auto pixels = screenshotPixels(rawReply(2, 2, stride, c.format), bytes);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 2);
    EXPECT_EQ(pixels->height, 2);
    // Rows stay top first: the orange pixel is the third of four.
    const std::uint8_t* p = &pixels->bytes[8];
    const bool packed = c.format == 7;
    EXPECT_NEAR(p[0], 0x10, packed ? 8 : 0);
    EXPECT_NEAR(p[1], 0x80, packed ? 2 : 0);
    EXPECT_EQ(p[2], 0xff);
    EXPECT_EQ(pixels->bytes[0] | pixels->bytes[1] | pixels->bytes[2], 0);
  }
}

TEST(ScreenshotReply, AnswersOutsideWhatTheServiceDocumentsAreRefused) {
  const std::vector<std::uint8_t> plenty(64 * 1024, 0x7f);
  ScreenshotReply missingStride = rawReply(2, 2, 8, 4);
  missingStride.stride.reset();
  ScreenshotReply noType = rawReply(2, 2, 8, 4);
  noType.type.reset();
  const ScreenshotReply refused[] = {
      {"png", 2u, 2u, 8u, 4u},
      noType,
      missingStride,
      rawReply(2, 2, 8, 3),    // indexed colours
      rawReply(2, 2, 16, 26),  // 64-bit RGBA
      rawReply(0, 2, 8, 4),    // empty
      rawReply(2, 0, 8, 4),
      rawReply(2, 2, 7, 4),          // a row does not fit its stride
      rawReply(16385, 1, 65540, 4),  // wider than any screen we take
      rawReply(1, 16385, 4, 4),
      rawReply(1, 1, 0xffffffffu, 4),  // a stride beyond reason
  };
  for (const ScreenshotReply& reply : refused) {
    EXPECT_FALSE(screenshotLayout(reply));
    EXPECT_FALSE(screenshotPixels(reply, plenty));
  }
  // The largest screen we take is still taken.
  EXPECT_TRUE(screenshotLayout(rawReply(16384, 16384, 65536, 4)));
}

// The pipe is another process's: what it brought, not what the answer says,
// bounds the read.
TEST(ScreenshotReply, APipeThatBroughtTooLittleGivesNoPicture) {
  const ScreenshotReply reply = rawReply(3, 2, 16, 5);
  EXPECT_FALSE(screenshotPixels(reply, {}));
  EXPECT_FALSE(screenshotPixels(reply, std::vector<std::uint8_t>(31, 0)));
  EXPECT_TRUE(screenshotPixels(reply, std::vector<std::uint8_t>(32, 0)));
  EXPECT_TRUE(screenshotPixels(reply, std::vector<std::uint8_t>(40, 0)));
}

}  // namespace
}  // namespace skid
