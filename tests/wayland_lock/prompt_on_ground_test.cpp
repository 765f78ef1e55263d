// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/prompt_on_ground.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace skid::platform {
namespace {

std::uint32_t pixelAt(const std::vector<std::uint8_t>& pixels, int stride, int x, int y) {
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, pixels.data() + y * stride + x * 4, 4);
  return pixel;
}

// A prompt of one premultiplied colour: opaque white, or half-covering black.
struct FlatPrompt {
  FlatPrompt(int width, int height, std::uint8_t value, std::uint8_t alpha)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * 4, value) {
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = alpha;
  }
  operator PromptPixels() const { return {pixels.data(), width, height}; }
  int width;
  int height;
  std::vector<std::uint8_t> pixels;
};

TEST(PromptOnGround, TheGroundAroundThePromptCentredThreeFifthsDown) {
  const int width = 100, height = 50, stride = width * 4 + 8;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * height, 0xAB);
  drawPromptOnGround(pixels.data(), width, height, stride, FlatPrompt(20, 10, 255, 255));
  EXPECT_EQ(pixelAt(pixels, stride, 0, 0) & 0xffffff, kMinimalLockGround & 0xffffff);
  EXPECT_EQ(pixelAt(pixels, stride, 99, 49) & 0xffffff, kMinimalLockGround & 0xffffff);
  // Left 40, top 30 - 5 = 25.
  EXPECT_EQ(pixelAt(pixels, stride, 40, 25) & 0xffffff, 0xffffffu);
  EXPECT_EQ(pixelAt(pixels, stride, 59, 34) & 0xffffff, 0xffffffu);
  EXPECT_EQ(pixelAt(pixels, stride, 39, 25) & 0xffffff, kMinimalLockGround & 0xffffff);
  EXPECT_EQ(pixelAt(pixels, stride, 40, 35) & 0xffffff, kMinimalLockGround & 0xffffff);
  // The row's padding past the width is not ours to write.
  EXPECT_EQ(pixels[width * 4], 0xAB);
}

TEST(PromptOnGround, HalfCoverageDarkensTheGroundByHalf) {
  const int width = 4, height = 5;
  std::vector<std::uint8_t> pixels(width * height * 4);
  drawPromptOnGround(pixels.data(), width, height, width * 4, FlatPrompt(4, 5, 0, 128));
  const std::uint8_t ground = kMinimalLockGround & 0xff;  // blue
  // The prompt's top row is row 1: three fifths down is row 3, less half of 5.
  EXPECT_EQ(pixels[0], ground);
  EXPECT_NEAR(pixels[width * 4], ground * 127 / 255, 1);
}

// An output smaller than the prompt shows its middle and nothing is written
// past the buffer (the address sanitizer build sees any byte that is).
TEST(PromptOnGround, APromptLargerThanTheOutputIsCut) {
  for (const auto& [width, height] : {std::pair{10, 6}, std::pair{1, 1}, std::pair{300, 2}}) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    drawPromptOnGround(pixels.data(), width, height, width * 4, FlatPrompt(40, 20, 255, 255));
    EXPECT_EQ(pixelAt(pixels, width * 4, width / 2, height / 2) & 0xffffff, 0xffffffu) << width << "x" << height;
  }
  std::vector<std::uint8_t> pixels(16 * 4 * 4);
  drawPromptOnGround(pixels.data(), 16, 4, 16 * 4, PromptPixels{});  // Cairo failed: the ground alone
  EXPECT_EQ(pixelAt(pixels, 64, 8, 2) & 0xffffff, kMinimalLockGround & 0xffffff);
}

}  // namespace
}  // namespace skid::platform
