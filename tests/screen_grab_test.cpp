// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/screen_grab.h"

#include <gtest/gtest.h>

#include "render/background_texture.h"
#include "host/captured_screen_source.h"
#include "platform/offscreen/picture_screen.h"
#include "support/bmp_file.h"
#include "support/gl_fixture.h"
#include "support/temp_folder.h"
#include "support/texture_image.h"

namespace skid {
namespace {

using skid::testing::readTexture;

TEST(GrabSizeTest, PowersOfTwoLimitedByTheLargestTexture) {
  struct Case {
    int screenWidth, screenHeight, maxTexture, width, height;
  } cases[] = {
      {1024, 768, 2048, 1024, 1024},  {1024, 768, 512, 512, 512}, {1280, 1024, 1024, 1024, 1024},
      {1280, 1024, 4096, 2048, 1024}, {1, 1, 4096, 1, 1},         {1920, 1080, 16384, 2048, 2048},
      {7680, 4320, 4096, 4096, 4096},
  };
  for (const Case& c : cases) {
    GrabSize size = grabTextureSize(c.screenWidth, c.screenHeight, c.maxTexture);
    EXPECT_EQ(size.width, c.width) << c.screenWidth << "x" << c.screenHeight << " max " << c.maxTexture;
    EXPECT_EQ(size.height, c.height) << c.screenWidth << "x" << c.screenHeight << " max " << c.maxTexture;
  }
}

class ScreenGrabTest : public skid::testing::GlTest {
 protected:
  void TearDown() override {
    releaseBackgroundTexture();
    GlTest::TearDown();
  }
};

TEST_F(ScreenGrabTest, TheTestCardBecomesAnOpaquePowerOfTwoTexture) {
  platform::PictureScreen screen;  // 1280 x 720
  ASSERT_TRUE(grabScreen(screen));
  auto image = readTexture(backgroundTexture());
  ASSERT_EQ(image.width, 2048);
  ASSERT_EQ(image.height, 1024);
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) ASSERT_EQ(image.rgba[i], 255);
  // The texture's top-left texel is the screen's top-left pixel, and so on.
  std::uint8_t expected[3];
  platform::testCardColour(0, 0, 1280, 720, expected);
  EXPECT_EQ((std::vector<std::uint8_t>(image.at(0, 1023), image.at(0, 1023) + 3)),
            (std::vector<std::uint8_t>(expected, expected + 3)));
  platform::testCardColour(1279, 719, 1280, 720, expected);
  EXPECT_EQ((std::vector<std::uint8_t>(image.at(2047, 0), image.at(2047, 0) + 3)),
            (std::vector<std::uint8_t>(expected, expected + 3)));
}

TEST_F(ScreenGrabTest, APictureScreenIsStretchedOverTheTexture) {
  skid::testing::TempFolder folder;
  std::string path = folder.write("desk.bmp", skid::testing::bmpBytes(300, 200, [](int, int y) {
                                    return y < 100 ? skid::testing::Rgb{250, 0, 0} : skid::testing::Rgb{0, 250, 0};
                                  }));
  platform::PictureScreen screen(path);
  int width = 0, height = 0;
  ASSERT_TRUE(screen.screenSize(width, height));
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 200);
  ASSERT_TRUE(grabScreen(screen));
  auto image = readTexture(backgroundTexture());
  ASSERT_EQ(image.width, 512);
  ASSERT_EQ(image.height, 256);
  EXPECT_EQ(image.at(5, 255)[0], 250);  // top: red
  EXPECT_EQ(image.at(5, 0)[1], 250);    // bottom: green
}

TEST_F(ScreenGrabTest, AContextAllowingAnotherSizeHasThePictureSqueezedAgain) {
  platform::PictureScreen screen;  // 1280 x 720
  ScreenGrab grab(screen, 512);
  ASSERT_TRUE(grab.finish());
  auto image = readTexture(backgroundTexture());
  ASSERT_EQ(image.width, 2048);
  ASSERT_EQ(image.height, 1024);
  std::uint8_t expected[3];
  platform::testCardColour(1279, 719, 1280, 720, expected);
  EXPECT_EQ((std::vector<std::uint8_t>(image.at(2047, 0), image.at(2047, 0) + 3)),
            (std::vector<std::uint8_t>(expected, expected + 3)));
}

TEST_F(ScreenGrabTest, AGrabLeftUnfinishedMakesNoTexture) {
  platform::PictureScreen screen;
  { ScreenGrab abandoned(screen); }
  EXPECT_EQ(backgroundTexture(), 0u);
}

TEST_F(ScreenGrabTest, AScreenThatCannotBeReadGivesNoTexture) {
  platform::PictureScreen missing("/no/such/desktop.png");
  EXPECT_FALSE(missing.valid());
  EXPECT_FALSE(grabScreen(missing));
  platform::PictureScreen empty(0, 0);
  EXPECT_FALSE(grabScreen(empty));
  EXPECT_EQ(backgroundTexture(), 0u);
}

// A captured screen of one grey that says whether it still keeps its copy.
class HeldScreen final : public CapturedScreenSource {
 public:
  bool keepsItsCopy() const { return !copy_.empty(); }

 private:
  std::optional<PixelRows> capture() override {
    copy_.assign(64 * 32 * 4, 90);
    return PixelRows{64, 32, 64 * 4, copy_.data()};
  }
  void releaseCapture() override { std::vector<std::uint8_t>().swap(copy_); }

  std::vector<std::uint8_t> copy_;
};

TEST_F(ScreenGrabTest, TheScreensCopyIsGivenBackOnceSqueezedEvenWhenSqueezedTwice) {
  HeldScreen screen;
  ScreenGrab grab(screen, 16);  // squeezed for a 16-texel context first
  EXPECT_TRUE(screen.keepsItsCopy());
  ASSERT_TRUE(grab.finish());
  EXPECT_FALSE(screen.keepsItsCopy());
  const auto image = readTexture(backgroundTexture());
  ASSERT_EQ(image.width, 64);
  EXPECT_EQ(image.at(63, 31)[0], 90);
  std::vector<std::uint8_t> pixels;
  EXPECT_FALSE(screen.grab(64, 32, pixels));
}

}  // namespace
}  // namespace skid
