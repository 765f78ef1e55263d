// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/picture_header.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/svg_text.h"
#include "support/bmp_file.h"
#include "support/picture_files.h"

namespace skid {
namespace {

using testing::Rgb;

PictureHeader headerOf(const std::string& bytes) {
  return readPictureHeader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

const testing::IndexedPicture kCells = testing::cells(48, 32, 8, {{200, 0, 0}, {0, 0, 200}});

TEST(PictureHeader, KindAndSizeFromTheContent) {
  std::string bmp = testing::bmpBytes(48, 32, Rgb{1, 2, 3});
  std::string topDown = bmp;
  topDown.replace(22, 4, std::string("\xe0\xff\xff\xff", 4));  // height -32
  std::string withApp = testing::jpegFile(kCells, false);
  withApp.insert(2, std::string("\xff\xe1\x00\x06"
                                "Exif",
                                8));  // metadata before the frame header
  // A picture in layers or frames: its canvas size in an extended header.
  std::string extended("RIFF\0\0\0\0WEBPVP8X\x0a\0\0\0\x10\0\0\0", 24);
  extended += std::string("\x2f\0\0\x1f\0\0", 6);  // 48 x 32, each less one
  struct Case {
    const char* name;
    std::string bytes;
    PictureKind kind;
    bool progressive;
  };
  const Case cases[] = {
      {"bmp", bmp, PictureKind::Bmp, false},
      {"bmp top down", topDown, PictureKind::Bmp, false},
      {"gif", testing::gifFile(kCells, false), PictureKind::Gif, false},
      {"jpeg", testing::jpegFile(kCells, false), PictureKind::Jpeg, false},
      {"jpeg with metadata", withApp, PictureKind::Jpeg, false},
      {"progressive jpeg", testing::jpegFile(kCells, true), PictureKind::Jpeg, true},
      {"webp lossy", testing::webpFile(kCells, false), PictureKind::Webp, false},
      {"webp lossless", testing::webpFile(kCells, true), PictureKind::Webp, false},
      {"webp extended", extended, PictureKind::Webp, false},
  };
  for (const Case& c : cases) {
    const PictureHeader header = headerOf(c.bytes);
    EXPECT_EQ(header.kind, c.kind) << c.name;
    EXPECT_EQ(header.width, 48) << c.name;
    EXPECT_EQ(header.height, 32) << c.name;
    EXPECT_EQ(header.progressive, c.progressive) << c.name;
  }
}

TEST(PictureHeader, OtherKindsAndDamagedHeadersAreUnknown) {
  const std::string jpeg = testing::jpegFile(kCells, false);
  std::string noSize = jpeg;
  noSize.replace(noSize.find("\xff\xc0") + 5, 2, std::string("\0\0", 2));  // height given later: refused
  const std::string kinds[] = {
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>",
      std::string("II*\0\x08\0\0\0", 8),  // TIFF
      "/* XPM */\nstatic char *p[] = {\"1 1 1 1\", \"a c #ff0000\", \"a\"};\n",
      "",
      "BM",
      jpeg.substr(0, 20),  // ends before the frame header
      noSize,
      std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x01", 24),  // width 0
      std::string("GIF89a\x00\x00\x01\x00\x00\x00\x00", 13),
      testing::webpFile(kCells, false).substr(0, 29),                                 // ends before the height
      std::string("RIFF\0\0\0\0WEBPVP8 \0\0\0\0\0\0\0\x9d\x01\x2b\x30\0\x20\0", 30),  // no start code
      std::string("RIFF\0\0\0\0WEBPALPH\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 30),            // no picture chunk first
  };
  for (const std::string& bytes : kinds) EXPECT_EQ(headerOf(bytes).kind, PictureKind::Unknown) << bytes.substr(0, 12);
}

// An SVG drawing is told by its first element, whatever comes before it; XML
// that is no drawing, and drawings in the other kinds' places, are not.
TEST(PictureHeader, AnSvgDrawingIsToldByItsFirstElement) {
  const std::pair<std::string, bool> cases[] = {
      {"<svg xmlns='http://www.w3.org/2000/svg'/>", true},
      {"\xef\xbb\xbf  \n<?xml version='1.0'?><!-- <notsvg> --><!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN' "
       "[<!ENTITY a '>'>]><svg>",
       true},
      {"<svg:svg xmlns:svg='http://www.w3.org/2000/svg'>", true},
      {"<svg\n width='1'>", true},
      {"<svgx>", false},
      {"<background><static/></background>", false},
      {"<?xml version='1.0'?>", false},
      {"<!-- never closed <svg>", false},
      {"text <svg>", false},
      {"<svg", false},
      {"", false},
  };
  for (const auto& [text, drawing] : cases)
    EXPECT_EQ(looksLikeSvg(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), drawing) << text;
  EXPECT_EQ(svgPictureHeader({512, 512}).kind, PictureKind::Svg);
  EXPECT_EQ(svgPictureHeader({0, 0}).kind, PictureKind::Unknown);
  EXPECT_EQ(svgRenderedSize({2560, 1440}, {512, 512}), (PictureSize{911, 512}));
  EXPECT_EQ(svgRenderedSize({8, 4}, {64, 48}), (PictureSize{96, 48}));
  EXPECT_EQ(svgRenderedSize({100, 100}, {512, 512}), (PictureSize{512, 512}));
  EXPECT_EQ(svgRenderedSize({1, 100000}, {512, 512}), PictureSize{});
  EXPECT_EQ(svgRenderedSize({0, 10}, {512, 512}), PictureSize{});
}

// Only a GIF's first picture is decoded: an animation's later frames, however
// many, cost nothing.
TEST(PictureHeader, AGifEndsAfterItsFirstPicture) {
  const std::string one = testing::gifFile(kCells, false);
  const std::string animation = one.substr(0, one.size() - 1) + one.substr(one.find(',', 13));
  EXPECT_EQ(headerOf(one).firstFrameEnd, one.size() - 1);
  EXPECT_EQ(headerOf(animation).firstFrameEnd, one.size() - 1);
  const std::string cut = one.substr(0, one.size() - 10);
  EXPECT_EQ(headerOf(cut).firstFrameEnd, cut.size());  // the decoder says it ends early
}

TEST(PictureHeader, BoundsAndTheSizeDecoded) {
  const auto header = [](PictureKind kind, std::int64_t width, std::int64_t height, bool progressive = false) {
    PictureHeader h;
    h.kind = kind;
    h.width = width;
    h.height = height;
    h.progressive = progressive;
    return h;
  };
  struct Case {
    PictureHeader header;
    PictureSize drawn;
    PictureSize decoded;
    bool within;
  };
  const Case cases[] = {
      {header(PictureKind::Png, 4096, 4096), {512, 512}, {4096, 4096}, true},
      {header(PictureKind::Png, 8192, 8192), {512, 512}, {8192, 8192}, false},
      {header(PictureKind::Jpeg, 8192, 8192), {512, 512}, {1024, 1024}, true},  // an eighth
      {header(PictureKind::Jpeg, 8192, 8192), {0, 0}, {8192, 8192}, false},     // wanted whole
      {header(PictureKind::Jpeg, 8192, 8192, true), {512, 512}, {1024, 1024}, false},
      {header(PictureKind::Jpeg, 2000, 1100), {512, 512}, {1000, 550}, true},  // a half: a quarter is too small
      {header(PictureKind::Jpeg, 1500, 1000), {512, 512}, {1500, 1000}, true},
      {header(PictureKind::Jpeg, 1000, 700), {512, 512}, {1000, 700}, true},
      {header(PictureKind::Jpeg, 6001, 4001), {512, 512}, {1501, 1001}, true},  // rounded up, as libjpeg does
      {header(PictureKind::Gif, 4096, 4097), {16, 16}, {4096, 4097}, false},
      {header(PictureKind::Unknown, 4, 4), {0, 0}, {4, 4}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodedPictureSize(c.header, c.drawn), c.decoded) << c.header.width << "x" << c.header.height;
    EXPECT_EQ(pictureWithinBounds(c.header, c.drawn), c.within) << c.header.width << "x" << c.header.height;
  }
}

}  // namespace
}  // namespace skid
