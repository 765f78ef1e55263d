#include "platform/pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/offscreen/png_file.h"
#include "support/bmp_file.h"
#include "support/temp_folder.h"

namespace skid::platform {
namespace {

namespace fs = std::filesystem;
using skid::testing::bmpBytes;
using skid::testing::Rgb;

const std::string kCorpus = SKID_CORPUS_DIR;

// The rendered picture, top row first, as R, G, B.
std::vector<std::uint8_t> uprightRgb(const Picture& picture) {
  std::vector<std::uint8_t> bgrx;
  EXPECT_TRUE(picture.render(picture.width(), picture.height(), bgrx));
  std::vector<std::uint8_t> rgb;
  for (int y = picture.height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width(); ++x) {
      const std::uint8_t* p = &bgrx[(static_cast<std::size_t>(y) * picture.width() + x) * 4];
      rgb.insert(rgb.end(), {p[2], p[1], p[0]});
    }
  }
  return rgb;
}

// Largest difference of any channel from the reference rendering.
int differenceFromReference(const Picture& picture, const std::string& referencePng) {
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  EXPECT_TRUE(readPng(referencePng, rgba, width, height)) << referencePng;
  EXPECT_EQ(width, picture.width());
  EXPECT_EQ(height, picture.height());
  auto rgb = uprightRgb(picture);
  if (rgb.size() != rgba.size() / 4 * 3) return 256;
  int worst = 0;
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    worst = std::max(worst, std::abs(rgb[i] - rgba[i / 3 * 4 + i % 3]));
  }
  return worst;
}

TEST(PicturesTest, ReadsEveryGoodBmpLikeItsReference) {
  struct Case {
    const char* file;
    const char* reference;
  } cases[] = {
      {"pal1.bmp", "pal1.png"},   {"pal1bg.bmp", "pal1bg.png"},      {"pal4.bmp", "pal4.png"},
      {"pal4rle.bmp", "pal4.png"}, {"pal8.bmp", "pal8.png"},          {"pal8-0.bmp", "pal8.png"},
      {"pal8os2.bmp", "pal8.png"}, {"pal8rle.bmp", "pal8.png"},       {"pal8topdown.bmp", "pal8.png"},
      {"pal8v5.bmp", "pal8.png"},  {"pal8w124.bmp", "pal8w124.png"}, {"rgb16.bmp", "rgb16.png"},
      {"rgb16-565.bmp", "rgb16-565.png"}, {"rgb24.bmp", "rgb24.png"}, {"rgb32.bmp", "rgb24.png"},
      {"rgb32bf.bmp", "rgb24.png"},
  };
  for (const Case& c : cases) {
    auto picture = Picture::openFile(kCorpus + "/bmp/g/" + c.file);
    ASSERT_TRUE(picture) << c.file;
    EXPECT_LE(differenceFromReference(*picture, kCorpus + "/bmp/ref/" + c.reference), 1) << c.file;
  }
}

TEST(PicturesTest, ReadsJpegAndGifBaselineProgressiveAndInterlaced) {
  struct Case {
    const char* file;
    int width, height;
  } cases[] = {
      {"hopper.jpg", 128, 128}, {"hopper_gray.jpg", 128, 128}, {"progressive_test.jpg", 32, 23},
      {"hopper.gif", 128, 128}, {"transparent.gif", 200, 150}, {"interlaced.gif", 32, 32},
  };
  for (const Case& c : cases) {
    auto picture = Picture::openFile(kCorpus + "/jpeg_gif/" + c.file);
    ASSERT_TRUE(picture) << c.file;
    EXPECT_EQ(picture->width(), c.width) << c.file;
    EXPECT_EQ(picture->height(), c.height) << c.file;
    std::vector<std::uint8_t> pixels;
    EXPECT_TRUE(picture->render(64, 48, pixels));
    EXPECT_EQ(pixels.size(), 64u * 48u * 4u);
  }
}

TEST(PicturesTest, RefusesBadFilesCleanly) {
  for (const auto& entry : fs::directory_iterator(kCorpus + "/bmp/b")) {
    auto picture = Picture::openFile(entry.path().string());
    // Colour indexes beyond the palette may be clamped instead: they read black.
    if (entry.path().filename() == "pal8badindex.bmp" && picture) continue;
    EXPECT_FALSE(picture) << entry.path();
  }
  EXPECT_FALSE(Picture::openFile(kCorpus + "/jpeg_gif/truncated_jpeg.jpg"));

  skid::testing::TempFolder folder;
  std::ifstream pngFile(kCorpus + "/bmp/ref/pal8.png", std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(pngFile)), std::istreambuf_iterator<char>());
  std::string good = bmpBytes(8, 8, Rgb{1, 2, 3});
  std::string huge = good;
  huge.replace(18, 8, std::string("\xa0\x86\x01\x00\xa0\x86\x01\x00", 8));  // 100000 x 100000
  const std::pair<const char*, std::string> files[] = {
      {"empty.jpg", ""},
      {"notes.jpg", "these are my notes, not a picture\n"},
      {"cut.bmp", good.substr(0, good.size() / 2)},
      {"cut.png", png.substr(0, png.size() / 2)},
      {"header-only.bmp", good.substr(0, 54)},
      {"huge.bmp", huge},
  };
  for (const auto& [name, bytes] : files) {
    EXPECT_FALSE(Picture::openFile(folder.write(name, bytes))) << name;
    EXPECT_FALSE(Picture::openMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) << name;
  }
  EXPECT_FALSE(Picture::openFile(folder.path("missing.jpg")));
  EXPECT_FALSE(Picture::openFile(folder.folder()));
  EXPECT_TRUE(Picture::openFile(folder.write("picture.gif", good)));  // the content decides, not the name
}

TEST(PicturesTest, RendersUprightScaledAndTransparentPartsBlack) {
  std::string bytes = bmpBytes(40, 20, [](int, int y) { return y < 10 ? Rgb{200, 0, 0} : Rgb{0, 0, 200}; });
  auto picture = Picture::openMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  ASSERT_TRUE(picture);
  std::vector<std::uint8_t> pixels;
  ASSERT_TRUE(picture->render(4, 4, pixels));
  EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 4), (std::vector<std::uint8_t>{200, 0, 0, 0}));
  EXPECT_EQ(std::vector<std::uint8_t>(pixels.end() - 4, pixels.end()), (std::vector<std::uint8_t>{0, 0, 200, 0}));
  EXPECT_FALSE(picture->render(0, 4, pixels));
  EXPECT_FALSE(picture->render(1 << 14, 1 << 14, pixels));

  // transparent.gif: its transparent colour shows black.
  auto gif = Picture::openFile(kCorpus + "/jpeg_gif/transparent.gif");
  ASSERT_TRUE(gif);
  auto rgb = uprightRgb(*gif);
  std::size_t black = 0;
  for (std::size_t i = 0; i < rgb.size(); i += 3) black += rgb[i] == 0 && rgb[i + 1] == 0 && rgb[i + 2] == 0;
  EXPECT_GT(black, 0u);
}

// A 4 x 4 logical screen holding one 2 x 2 blue frame at (1, 1), the rest of the
// screen left to the background: valid GIF, shown by picture viewers.
std::string gifWithSmallFrame() {
  const unsigned char bytes[] = {
      'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0, 0x80, 0, 0,  // screen 4 x 4, two global colours
      255, 0, 0, 0, 0, 255,                                  // red, blue
      0x2C, 1, 0, 1, 0, 2, 0, 2, 0, 0,                       // the frame: (1, 1), 2 x 2
      2, 3, 0x4C, 0x98, 0x14, 0,                             // clear 1 1 clear 1 1 end, 3-bit codes
      0x3B};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST(PicturesTest, AGifFrameSmallerThanItsScreenShowsOnTheWholeScreen) {
  const std::string gif = gifWithSmallFrame();
  auto picture = Picture::openMemory(reinterpret_cast<const std::uint8_t*>(gif.data()), gif.size());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 4);
  EXPECT_EQ(picture->height(), 4);
  const std::vector<std::uint8_t> rgb = uprightRgb(*picture);
  const auto at = [&](int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * 4 + x) * 3;
    return std::vector<std::uint8_t>{rgb[i], rgb[i + 1], rgb[i + 2]};
  };
  EXPECT_EQ(at(1, 1), (std::vector<std::uint8_t>{0, 0, 255}));
  EXPECT_EQ(at(2, 2), (std::vector<std::uint8_t>{0, 0, 255}));
  EXPECT_NE(at(0, 0), at(1, 1));  // outside the frame: not the frame's colour

  // Cut inside its image data, it is still refused.
  const std::string cut = gif.substr(0, gif.size() - 4);
  EXPECT_FALSE(Picture::openMemory(reinterpret_cast<const std::uint8_t*>(cut.data()), cut.size()));
}

}  // namespace
}  // namespace skid::platform
