// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/background_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "render/background_texture.h"
#include "core/process_state.h"
#include "platform/offscreen/png_file.h"
#include "settings/settings.h"
#include "support/bmp_file.h"
#include "support/gl_fixture.h"
#include "support/picture_files.h"
#include "support/temp_folder.h"
#include "support/texture_image.h"

namespace skid {
namespace {

using skid::testing::bmpBytes;
using skid::testing::readTexture;
using skid::testing::Rgb;

constexpr Rgb kWallpaperYellow{250, 220, 0};
constexpr Rgb kFolderGreen{0, 160, 0};
constexpr Rgb kPngBlue{20, 40, 220};
constexpr Rgb kWebpOrange{240, 120, 10};

class BackgroundLoaderTest : public skid::testing::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    processState().random.seed(1);
    wallpaper = files.write("wall.bmp", bmpBytes(64, 48, kWallpaperYellow));
    files.write("pictures/lake.bmp", bmpBytes(32, 32, kFolderGreen));
    files.write("pictures/lake.tif", "not looked at");
    const std::vector<std::uint8_t> blue = [] {
      std::vector<std::uint8_t> rgba;
      for (int i = 0; i < 16 * 16; ++i) rgba.insert(rgba.end(), {kPngBlue.r, kPngBlue.g, kPngBlue.b, 255});
      return rgba;
    }();
    files.write("pngs/readme.txt");
    EXPECT_TRUE(platform::writePng(files.path("pngs/sea.png"), blue, 16, 16));
    files.write("webps/dune.webp", skid::testing::webpFile(skid::testing::cells(16, 16, 16, {kWebpOrange}), true));
    files.write("broken/cut.jpg", "\xff\xd8\xff\xe0 and then nothing");
    files.write("empty/readme.txt");
  }
  void TearDown() override {
    releaseBackgroundTexture();
    GlTest::TearDown();
  }

  // The colour in the middle of the ground picture, or none.
  std::optional<std::array<std::uint8_t, 4>> groundColour() {
    if (backgroundTexture() == 0) return std::nullopt;
    auto image = readTexture(backgroundTexture());
    if (image.width == 0) return std::nullopt;
    const std::uint8_t* p = image.at(image.width / 2, image.height / 2);
    return std::array<std::uint8_t, 4>{p[0], p[1], p[2], p[3]};
  }
  static std::array<std::uint8_t, 4> opaque(Rgb c) { return {c.r, c.g, c.b, 255}; }

  skid::testing::TempFolder files;
  std::string wallpaper;
};

TEST_F(BackgroundLoaderTest, AWidePictureBecomesAnUpright512Square) {
  std::string path = files.write("wide.bmp", bmpBytes(1920, 1080, [](int, int y) {
                                   return y < 540 ? Rgb{200, 0, 0} : Rgb{0, 0, 200};
                                 }));
  ASSERT_TRUE(loadBackgroundPicture(path));
  auto image = readTexture(backgroundTexture());
  ASSERT_EQ(image.width, 512);
  ASSERT_EQ(image.height, 512);
  const std::uint8_t* bottom = image.at(10, 0);  // the first row is the picture's bottom
  const std::uint8_t* top = image.at(10, 511);
  EXPECT_EQ((std::array<std::uint8_t, 4>{bottom[0], bottom[1], bottom[2], bottom[3]}), opaque({0, 0, 200}));
  EXPECT_EQ((std::array<std::uint8_t, 4>{top[0], top[1], top[2], top[3]}), opaque({200, 0, 0}));
}

TEST_F(BackgroundLoaderTest, EachSourceFallsBackAsPromised) {
  const std::string notAPicture = files.write("notes.png", "a text, not a picture");
  struct Case {
    const char* what;
    std::int32_t type;
    std::string folder;
    std::optional<std::string> wallpaper;  // none: no wallpaper setting
    std::optional<Rgb> ground;             // none: no picture
    std::int32_t typeAfter;
    const char* told = nullptr;  // what the one line on standard error says, if any
  } cases[] = {
      {"wallpaper", UseMyWallpaper, files.path("pictures/"), wallpaper, kWallpaperYellow, UseMyWallpaper},
      {"wallpaper file missing: the folder, and a line naming it", UseMyWallpaper, files.path("pictures/"),
       files.path("gone.jpg"), kFolderGreen, UseMyWallpaper, "gone.jpg (set in a test) cannot be shown"},
      {"wallpaper no picture: the folder, and a line saying why", UseMyWallpaper, files.path("pngs/"), notAPicture,
       kPngBlue, UseMyWallpaper, "notes.png (set in a test) cannot be shown: it is not a picture"},
      {"wallpaper missing, folder empty: no picture", UseMyWallpaper, files.path("empty/"), files.path("gone2.jpg"),
       std::nullopt, UseMyWallpaper, "gone2.jpg"},
      {"wallpaper naming a folder: a picture from it", UseMyWallpaper, files.path("empty/"), files.path("pictures"),
       kFolderGreen, UseMyWallpaper},
      {"no wallpaper setting: the folder", UseMyWallpaper, files.path("pictures/"), std::nullopt, kFolderGreen,
       LoadRandomImage},
      {"random", LoadRandomImage, files.path("pictures/"), wallpaper, kFolderGreen, LoadRandomImage},
      {"random from PNG files only", LoadRandomImage, files.path("pngs/"), wallpaper, kPngBlue, LoadRandomImage},
      {"random from WebP files only", LoadRandomImage, files.path("webps/"), wallpaper, kWebpOrange, LoadRandomImage},
      {"random pick does not decode: the wallpaper", LoadRandomImage, files.path("broken/"), wallpaper,
       kWallpaperYellow, LoadRandomImage},
      {"random folder without pictures: the wallpaper", LoadRandomImage, files.path("empty/"), wallpaper,
       kWallpaperYellow, UseMyWallpaper},
      {"nothing anywhere", LoadRandomImage, files.path("empty/"), std::nullopt, std::nullopt, LoadRandomImage},
      {"random folder missing, wallpaper too", LoadRandomImage, files.path("gone/"), files.path("gone3.jpg"),
       std::nullopt, UseMyWallpaper, "gone3.jpg"},
      {"screen grab: made elsewhere", GrabCurrentScreen, files.path("pictures/"), wallpaper, std::nullopt,
       GrabCurrentScreen},
      {"unknown kind", 7, files.path("pictures/"), wallpaper, std::nullopt, 7},
  };
  for (const Case& c : cases) {
    releaseBackgroundTexture();
    Settings settings;
    settings.BGType = c.type;
    settings.BGPath = c.folder;
    int wallpaperReads = 0;
    ::testing::internal::CaptureStderr();
    loadBackground(settings, groundFactsOf(settings), [&] {
      ++wallpaperReads;
      if (!c.wallpaper) return platform::WallpaperSetting{};
      return platform::WallpaperSetting{platform::WallpaperSetting::State::Picture, *c.wallpaper, "a test"};
    });
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(settings.BGType, c.typeAfter) << c.what;
    if (c.ground) {
      EXPECT_EQ(groundColour(), opaque(*c.ground)) << c.what;
    } else {
      EXPECT_EQ(backgroundTexture(), 0u) << c.what;
    }
    EXPECT_LE(wallpaperReads, 1) << c.what;
    if (c.told) {
      EXPECT_NE(told.find(c.told), std::string::npos) << c.what << ": " << told;
      EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << c.what << ": " << told;
    } else {
      EXPECT_EQ(told, "") << c.what;
    }
  }
}

TEST_F(BackgroundLoaderTest, AFailedLoadLeavesNoStaleTextureName) {
  ASSERT_TRUE(loadBackgroundPicture(wallpaper));
  ASSERT_NE(backgroundTexture(), 0u);
  EXPECT_FALSE(loadBackgroundPicture(files.path("empty/")));
  EXPECT_EQ(backgroundTexture(), 0u);
}

}  // namespace
}  // namespace skid
