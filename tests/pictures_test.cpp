// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "core/process_state.h"
#include "platform/offscreen/png_file.h"
#include "support/bmp_file.h"
#include "support/corpus.h"
#include "support/picture_files.h"
#include "support/temp_folder.h"

namespace skid::platform {
namespace {

namespace fs = std::filesystem;
using skid::testing::bmpBytes;
using skid::testing::BmpLayout;
using skid::testing::IndexedPicture;
using skid::testing::Rgb;

using skid::testing::corpusFile;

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

std::unique_ptr<Picture> openBytes(const std::string& bytes) {
  return Picture::openMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Largest difference of any channel from the picture's own colours.
int differenceFrom(const Picture& picture, const IndexedPicture& expected) {
  if (picture.width() != expected.width || picture.height() != expected.height) return 256;
  const auto rgb = uprightRgb(picture);
  int worst = 0;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      const Rgb c = expected.at(x, y);
      const std::uint8_t* got = &rgb[(static_cast<std::size_t>(y) * expected.width + x) * 3];
      worst = std::max({worst, std::abs(got[0] - c.r), std::abs(got[1] - c.g), std::abs(got[2] - c.b)});
    }
  return worst;
}

// Our PNG writer's files, as the renderer writes its frames.
std::string pngFile(const IndexedPicture& picture) {
  std::vector<std::uint8_t> rgba;
  for (int y = picture.height - 1; y >= 0; --y)
    for (int x = 0; x < picture.width; ++x) {
      const Rgb c = picture.at(x, y);
      rgba.insert(rgba.end(), {c.r, c.g, c.b, 255});
    }
  skid::testing::TempFolder folder;
  EXPECT_TRUE(writePng(folder.path("picture.png"), rgba, picture.width, picture.height));
  return folder.read("picture.png");
}

const std::vector<Rgb> kTwo = {{250, 240, 10}, {20, 30, 200}};
const std::vector<Rgb> kFour = {{250, 240, 10}, {20, 30, 200}, {200, 20, 20}, {10, 160, 40}};

// Odd sizes give every row padding; runs of three cross the byte and row ends.
TEST(PicturesTest, ReadsEachLayoutOfItsOwnMakingPixelForPixel) {
  const IndexedPicture two = skid::testing::cells(13, 7, 3, kTwo);
  const IndexedPicture four = skid::testing::cells(13, 7, 3, kFour);
  struct Case {
    const char* name;
    const IndexedPicture& picture;
    std::string bytes;
  } cases[] = {
      {"bmp 1 bit", two, bmpFile(two, 1, BmpLayout::BottomUp)},
      {"bmp 4 bits", four, bmpFile(four, 4, BmpLayout::BottomUp)},
      {"bmp 8 bits", four, bmpFile(four, 8, BmpLayout::BottomUp)},
      {"bmp 24 bits", four, bmpFile(four, 24, BmpLayout::BottomUp)},
      {"bmp 32 bits", four, bmpFile(four, 32, BmpLayout::BottomUp)},
      {"bmp 8 bits top-down", four, bmpFile(four, 8, BmpLayout::TopDown)},
      {"bmp 24 bits top-down", four, bmpFile(four, 24, BmpLayout::TopDown)},
      {"bmp run-length 4 bits", four, bmpFile(four, 4, BmpLayout::RunLength)},
      {"bmp run-length 8 bits", four, bmpFile(four, 8, BmpLayout::RunLength)},
      {"gif", four, gifFile(four, false)},
      {"gif interlaced", four, gifFile(four, true)},
      {"png", four, pngFile(four)},
      {"webp lossless", four, skid::testing::webpFile(four, true)},
  };
  for (const Case& c : cases) {
    const auto picture = openBytes(c.bytes);
    ASSERT_TRUE(picture) << c.name;
    EXPECT_LE(differenceFrom(*picture, c.picture), 1) << c.name;
  }
}

// Flat blocks aligned with JPEG's own keep its losses small.
TEST(PicturesTest, ReadsBaselineAndProgressiveJpeg) {
  const IndexedPicture blocks = skid::testing::cells(48, 32, 16, kFour);
  for (bool progressive : {false, true}) {
    const std::string bytes = jpegFile(blocks, progressive);
    const bool progressiveFrame = bytes.find(std::string("\xff\xc2", 2)) != std::string::npos;
    ASSERT_EQ(progressiveFrame, progressive);
    const auto picture = openBytes(bytes);
    ASSERT_TRUE(picture) << progressive;
    EXPECT_LE(differenceFrom(*picture, blocks), 12) << progressive;
  }
}

// Only BMP, GIF, JPEG and PNG reach a decoder, whatever the name: other loaders
// that happen to be installed (a vector renderer above all) are never asked.
TEST(PicturesTest, OtherKindsAreNeverDecoded) {
  skid::testing::TempFolder folder;
  const std::pair<const char*, std::string> files[] = {
      {"svg.jpg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>"},
      {"xpm.jpg", "/* XPM */\nstatic char *p[] = {\n\"2 2 1 1\",\n\"a c #ff0000\",\n\"aa\",\n\"aa\"\n};\n"},
      {"tga.jpg", std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x01\0\x01\0\x18\0\xff\0\0", 21)},
  };
  for (const auto& [name, bytes] : files) {
    EXPECT_FALSE(Picture::openFile(folder.write(name, bytes))) << name;
    EXPECT_FALSE(openBytes(bytes)) << name;
  }
}

// The desktops ship their wallpapers as SVG drawings: a file drawn at a known
// size is rendered in its own proportions just covering it (a drawing of 8 x 4
// drawn at 64 x 48 becomes 96 x 48), to be squeezed as any picture is, within
// the same bounds. Half red above, blue below.
TEST(PicturesTest, AnSvgDrawingInAFileIsRenderedAtTheSizeItIsDrawn) {
  skid::testing::TempFolder folder;
  const std::string drawing =
      "\xef\xbb\xbf<?xml version='1.0'?>\n<!-- made by hand -->\n<!DOCTYPE svg>\n"
      "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4' viewBox='0 0 8 4'>"
      "<rect width='8' height='2' fill='#c81414'/><rect y='2' width='8' height='2' fill='#1428c8'/></svg>";
  const std::string path = folder.write("ground.svg.jpg", drawing);  // told by its content, not its name
  std::string why;
  const std::unique_ptr<Picture> picture = Picture::openFile(path, 64, 48, &why);
  ASSERT_TRUE(picture) << why;
  EXPECT_EQ(picture->width(), 96);
  EXPECT_EQ(picture->height(), 48);
  const std::vector<std::uint8_t> rgb = uprightRgb(*picture);
  const auto at = [&](int x, int y) {
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * 96 + x) * 3];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(10, 5), (std::array<int, 3>{0xc8, 0x14, 0x14}));
  EXPECT_EQ(at(50, 40), (std::array<int, 3>{0x14, 0x28, 0xc8}));

  const std::pair<std::string, std::string> refused[] = {
      {drawing.substr(0, drawing.size() - 30), "it is damaged or cut short"},
      {"<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>" + std::string(9 << 20, ' ') + "</svg>",
       "it is too large"},
  };
  for (const auto& [bytes, reason] : refused) {
    why.clear();
    EXPECT_FALSE(Picture::openFile(folder.write("bad.svg", bytes), 64, 48, &why));
    EXPECT_EQ(why.substr(0, reason.size()), reason);
  }
  why.clear();
  EXPECT_FALSE(Picture::openFile(path, 8192, 8192, &why)) << "more pixels than any picture is decoded at";
  EXPECT_EQ(why.substr(0, 15), "it is too large");
  why.clear();
  const std::string narrow = "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='100000'/>";
  EXPECT_FALSE(Picture::openFile(folder.write("narrow.svg", narrow), 512, 512, &why));
  EXPECT_EQ(why, "its drawing is too large or too narrow for the pixels the saver decodes");
  // A saver told to end does not wait for a drawing.
  processState().quit.post(0);
  why.clear();
  EXPECT_FALSE(Picture::openFile(path, 64, 48, &why));
  processState().quit.clear();
  EXPECT_EQ(why, "the program is ending");
}

// A header that promises more than the saver decodes is refused before any pixel
// is allocated; a JPEG wanted small is decoded at a fraction of its size.
TEST(PicturesTest, HeadersPromisingTooMuchAreRefused) {
  const IndexedPicture blocks = skid::testing::cells(64, 64, 16, kFour);
  for (bool progressive : {false, true}) {
    std::string claim = jpegFile(blocks, progressive);
    const std::size_t frame = claim.find(progressive ? "\xff\xc2" : "\xff\xc0");
    claim.replace(frame + 5, 4, std::string("\x20\x00\x20\x00", 4));  // 8192 x 8192
    EXPECT_FALSE(openBytes(claim)) << progressive;
  }
  std::string png = pngFile(blocks);
  png.replace(16, 8, std::string("\0\0\x20\0\0\0\x20\0", 8));
  EXPECT_FALSE(openBytes(png));
}

TEST(PicturesTest, AJpegDrawnSmallIsDecodedSmallWithTheSameColours) {
  const IndexedPicture blocks = skid::testing::cells(256, 128, 64, kFour);
  const std::string bytes = jpegFile(blocks, false);
  const auto picture = Picture::openMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), 64, 32);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 256);  // its own size, whatever it was decoded at
  EXPECT_EQ(picture->height(), 128);
  std::vector<std::uint8_t> bgrx;
  ASSERT_TRUE(picture->render(64, 32, bgrx));
  for (int y : {4, 20})
    for (int x : {4, 20, 36, 52}) {
      const Rgb c = blocks.at(x * 4, (31 - y) * 4);
      const std::uint8_t* got = &bgrx[(static_cast<std::size_t>(y) * 64 + x) * 4];
      EXPECT_LE(std::max({std::abs(got[2] - c.r), std::abs(got[1] - c.g), std::abs(got[0] - c.b)}), 12)
          << x << "," << y;
    }
}

// Frames after the first are never decoded: damage there does not matter.
TEST(PicturesTest, OnlyTheFirstFrameOfAGifIsRead) {
  const IndexedPicture four = skid::testing::cells(9, 6, 2, kFour);
  const std::string one = gifFile(four, false);
  const std::string damaged = one.substr(0, one.size() - 1) + ",\0\0\0\0\xff\xff\xff\xff\0\x08\xff garbage";
  const auto picture = openBytes(damaged);
  ASSERT_TRUE(picture);
  EXPECT_LE(differenceFrom(*picture, four), 1);
}

TEST(PicturesTest, TheTransparentColourOfAGifShowsBlack) {
  const IndexedPicture four = skid::testing::cells(9, 6, 2, kFour);
  IndexedPicture blackened = four;
  blackened.palette[2] = {0, 0, 0};
  const auto picture = openBytes(gifFile(four, false, 2));
  ASSERT_TRUE(picture);
  EXPECT_LE(differenceFrom(*picture, blackened), 1);
}

TEST(PicturesTest, ReadsEveryGoodBmpLikeItsReference) {
  struct Case {
    const char* file;
    const char* reference;
  } cases[] = {
      {"pal1.bmp", "pal1.png"},           {"pal1bg.bmp", "pal1bg.png"},     {"pal4.bmp", "pal4.png"},
      {"pal4rle.bmp", "pal4.png"},        {"pal8.bmp", "pal8.png"},         {"pal8-0.bmp", "pal8.png"},
      {"pal8os2.bmp", "pal8.png"},        {"pal8rle.bmp", "pal8.png"},      {"pal8topdown.bmp", "pal8.png"},
      {"pal8v5.bmp", "pal8.png"},         {"pal8w124.bmp", "pal8w124.png"}, {"rgb16.bmp", "rgb16.png"},
      {"rgb16-565.bmp", "rgb16-565.png"}, {"rgb24.bmp", "rgb24.png"},       {"rgb32.bmp", "rgb24.png"},
      {"rgb32bf.bmp", "rgb24.png"},
  };
  for (const Case& c : cases) {
    SKIP_WITHOUT_CORPUS_FILE(std::string("bmp/g/") + c.file);
    SKIP_WITHOUT_CORPUS_FILE(std::string("bmp/ref/") + c.reference);
    auto picture = Picture::openFile(corpusFile(std::string("bmp/g/") + c.file));
    ASSERT_TRUE(picture) << c.file;
    EXPECT_LE(differenceFromReference(*picture, corpusFile(std::string("bmp/ref/") + c.reference)), 1) << c.file;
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
    SKIP_WITHOUT_CORPUS_FILE(std::string("jpeg_gif/") + c.file);
    auto picture = Picture::openFile(corpusFile(std::string("jpeg_gif/") + c.file));
    ASSERT_TRUE(picture) << c.file;
    EXPECT_EQ(picture->width(), c.width) << c.file;
    EXPECT_EQ(picture->height(), c.height) << c.file;
    std::vector<std::uint8_t> pixels;
    EXPECT_TRUE(picture->render(64, 48, pixels));
    EXPECT_EQ(pixels.size(), 64u * 48u * 4u);
  }
}

TEST(PicturesTest, RefusesBadCorpusFilesCleanly) {
  SKIP_WITHOUT_CORPUS_FILE("bmp/b");
  for (const auto& entry : fs::directory_iterator(corpusFile("bmp/b"))) {
    auto picture = Picture::openFile(entry.path().string());
    // Colour indexes beyond the palette may be clamped instead: they read black.
    if (entry.path().filename() == "pal8badindex.bmp" && picture) continue;
    EXPECT_FALSE(picture) << entry.path();
  }
  SKIP_WITHOUT_CORPUS_FILE("jpeg_gif/truncated_jpeg.jpg");
  EXPECT_FALSE(Picture::openFile(corpusFile("jpeg_gif/truncated_jpeg.jpg")));
}

TEST(PicturesTest, RefusesBadFilesCleanly) {
  skid::testing::TempFolder folder;
  std::string png = pngFile(skid::testing::cells(8, 8, 2, kFour));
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
  SKIP_WITHOUT_CORPUS_FILE("jpeg_gif/transparent.gif");
  auto gif = Picture::openFile(corpusFile("jpeg_gif/transparent.gif"));
  ASSERT_TRUE(gif);
  auto rgb = uprightRgb(*gif);
  std::size_t black = 0;
  for (std::size_t i = 0; i < rgb.size(); i += 3) black += rgb[i] == 0 && rgb[i + 1] == 0 && rgb[i + 2] == 0;
  EXPECT_GT(black, 0u);
}

// A 4 x 4 logical screen holding one 2 x 2 blue frame at (1, 1), the rest of the
// screen left to the background: valid GIF, shown by picture viewers.
std::string gifWithSmallFrame() {
  const unsigned char bytes[] = {'G',  'I', 'F',  '8',  '9',  'a', 4, 0, 4, 0,
                                 0x80, 0,   0,                                  // screen 4 x 4, two global colours
                                 255,  0,   0,    0,    0,    255,              // red, blue
                                 0x2C, 1,   0,    1,    0,    2,   0, 2, 0, 0,  // the frame: (1, 1), 2 x 2
                                 2,    3,   0x4C, 0x98, 0x14, 0,                // clear 1 1 clear 1 1 end, 3-bit codes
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
