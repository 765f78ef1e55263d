#include "platform/x11/screen_stretch.h"

#include <gtest/gtest.h>

namespace skid::platform {
namespace {

// Each pixel's blue byte is its column, green its row; red marks the picture.
ScreenPixels numbered(int width, int height) {
  ScreenPixels pixels{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.bytes.insert(pixels.bytes.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200, 0});
  return pixels;
}

std::pair<int, int> sourceOf(const std::vector<std::uint8_t>& out, int width, int x, int row) {
  const std::size_t at = (static_cast<std::size_t>(row) * width + x) * 4;
  return {out[at], out[at + 1]};
}

TEST(ScreenStretch, SqueezesByDroppingWholePixelsBottomRowFirst) {
  std::vector<std::uint8_t> out;
  stretchToBottomUp(numbered(6, 4), 3, 2, out);
  ASSERT_EQ(out.size(), 3u * 2u * 4u);
  // Memory row 0 is the picture's bottom half, sampled from source row 2.
  EXPECT_EQ(sourceOf(out, 3, 0, 0), std::make_pair(0, 2));
  EXPECT_EQ(sourceOf(out, 3, 1, 0), std::make_pair(2, 2));
  EXPECT_EQ(sourceOf(out, 3, 2, 1), std::make_pair(4, 0));
}

TEST(ScreenStretch, StretchesByRepeatingPixels) {
  std::vector<std::uint8_t> out;
  stretchToBottomUp(numbered(2, 2), 4, 4, out);
  EXPECT_EQ(sourceOf(out, 4, 1, 3), std::make_pair(0, 0));
  EXPECT_EQ(sourceOf(out, 4, 2, 3), std::make_pair(1, 0));
  EXPECT_EQ(sourceOf(out, 4, 3, 0), std::make_pair(1, 1));
  EXPECT_EQ(out[2], 200);
}

TEST(ScreenStretch, AnEmptyPictureGivesBlackPixels) {
  std::vector<std::uint8_t> out;
  stretchToBottomUp(ScreenPixels{}, 2, 2, out);
  EXPECT_EQ(out, std::vector<std::uint8_t>(16, 0));
}

}  // namespace
}  // namespace skid::platform
