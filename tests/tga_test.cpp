// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/tga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "formats/alpha_modes.h"
#include "formats/pack_reader.h"
#include "platform/seam/gl.h"
#include "platform/seam/messages.h"
#include "render/texture.h"
#include "render/texture_pixels.h"
#include "render/tga_pixels.h"
#include "platform/offscreen/png_file.h"
#include "support/corpus.h"
#include "support/gl_fixture.h"
#include "support/message_recorder.h"
#include "support/pack_builder.h"
#include "support/temp_files.h"
#include "support/tga_builder.h"

namespace skid {
namespace {

using testing::kTgaRunLength;
using testing::kTgaUncompressed;
using testing::MessageRecorder;
using testing::ShownMessage;
using testing::tgaHeader;
using testing::uncompressedTga;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint64_t kWholeStream = std::numeric_limits<std::uint64_t>::max();

// Decodes as the pack loader does, which shows the user why an image was refused.
bool decodeShown(Image& image, std::istream* stream, std::uint64_t entrySize) {
  TgaRefusal refusal;
  if (decodeTga(image, stream, entrySize, refusal)) return true;
  platform::messageBox(*refusal.message);
  return false;
}

bool decodeBytes(Image& image, const Bytes& file, std::uint64_t entrySize = kWholeStream) {
  std::istringstream stream(std::string(file.begin(), file.end()));
  return decodeShown(image, &stream, entrySize);
}

const ShownMessage kTypeRefused{"TGA file be type 2 or type 10 ", "Invalid Image"};
ShownMessage error(const char* text) { return {text, "ERROR"}; }

TEST(TgaDecodeTest, UncompressedTwentyFourBitsTurnsBgrIntoRgb) {
  MessageRecorder messages;
  Image decoded;
  ASSERT_TRUE(decodeBytes(decoded, uncompressedTga(2, 2, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})));
  EXPECT_EQ(decoded.width, 2);
  EXPECT_EQ(decoded.height, 2);
  EXPECT_EQ(decoded.bitsPerPixel, 24);
  EXPECT_EQ(decoded.layout, PixelLayout::Rgb);
  EXPECT_EQ(decoded.pixels, (Bytes{3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}));
  EXPECT_TRUE(messages.messages().empty());
}

TEST(TgaDecodeTest, ThirtyTwoBitsKeepTheirAlphaInBothEncodings) {
  Image plain;
  ASSERT_TRUE(decodeBytes(plain, uncompressedTga(2, 1, 32, {1, 2, 3, 40, 5, 6, 7, 80})));
  EXPECT_EQ(plain.layout, PixelLayout::Rgba);
  EXPECT_EQ(plain.pixels, (Bytes{3, 2, 1, 40, 7, 6, 5, 80}));

  Image packed;
  const Bytes rle = tgaHeader(kTgaRunLength, 2, 1, 32).u8(0x81).u8(1).u8(2).u8(3).u8(40).data();
  ASSERT_TRUE(decodeBytes(packed, rle));
  EXPECT_EQ(packed.pixels, (Bytes{3, 2, 1, 40, 3, 2, 1, 40}));
}

// Rows stay in file order whichever corner the header names, in both encodings
// and both depths: the saver's own packs name none, and its models' decoded
// coordinates expect the rows as stored.
TEST(TgaDecodeTest, EveryOriginKeepsTheStoredRowOrder) {
  for (std::uint8_t type : {kTgaUncompressed, kTgaRunLength}) {
    for (std::uint8_t bits : {24, 32}) {
      const std::size_t size = bits / 8;
      Bytes stored, expected;
      for (std::uint8_t i = 0; i < 6; ++i)  // 3 x 2 pixels, each its own colour
        for (std::size_t c = 0; c < size; ++c) stored.push_back(static_cast<std::uint8_t>(i * 16 + c));
      for (std::size_t at = 0; at < stored.size(); at += size) {
        expected.insert(expected.end(), {stored[at + 2], stored[at + 1], stored[at]});
        if (bits == 32) expected.push_back(stored[at + 3]);
      }
      Bytes body = stored;
      if (type == kTgaRunLength) body.insert(body.begin(), 0x05);  // one raw packet of six
      for (std::uint8_t origin : {0x00, 0x10, 0x20, 0x30}) {
        Image decoded;
        ASSERT_TRUE(decodeBytes(decoded, tgaHeader(type, 3, 2, bits, 0, origin).bytes(body).data()));
        EXPECT_EQ(decoded.pixels, expected)
            << "type " << int(type) << ", " << int(bits) << " bits, origin " << int(origin);
      }
    }
  }
}

// Run-length bodies of 24-bit images; pixels are stored B, G, R.
struct RunLengthCase {
  const char* name;
  std::uint16_t width, height;
  Bytes body;
  Bytes expectedPixels;  // when it decodes
  const char* message;   // when it fails
};

Bytes repeated(const Bytes& pixel, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), pixel.begin(), pixel.end());
  return out;
}

Bytes rawPacket(int count) {
  Bytes out{static_cast<std::uint8_t>(count - 1)};
  for (int i = 0; i < count; ++i) out.insert(out.end(), {std::uint8_t(i), 0, 0});
  return out;
}

Bytes rawPixels(int count) {  // what rawPacket decodes to
  Bytes out;
  for (int i = 0; i < count; ++i) out.insert(out.end(), {0, 0, std::uint8_t(i)});
  return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

class TgaRunLengthTest : public ::testing::TestWithParam<RunLengthCase> {};

TEST_P(TgaRunLengthTest, DecodesPacketsWithinTheImage) {
  const RunLengthCase& c = GetParam();
  MessageRecorder messages;
  Image image;
  const bool decoded = decodeBytes(image, tgaHeader(kTgaRunLength, c.width, c.height, 24).bytes(c.body).data());
  if (c.message == nullptr) {
    ASSERT_TRUE(decoded);
    EXPECT_EQ(image.pixels, c.expectedPixels);
    EXPECT_TRUE(messages.messages().empty());
  } else {
    EXPECT_FALSE(decoded);
    EXPECT_TRUE(image.pixels.empty());
    EXPECT_EQ(messages.only(), error(c.message));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Packets, TgaRunLengthTest,
    ::testing::Values(
        RunLengthCase{"Header80IsARunOfOne", 1, 1, {0x80, 1, 2, 3}, {3, 2, 1}, nullptr},
        RunLengthCase{"HeaderFFIsARunOf128", 128, 1, {0xFF, 1, 2, 3}, repeated({3, 2, 1}, 128), nullptr},
        RunLengthCase{"Header7FIsARawPacketOf128", 64, 2, rawPacket(128), rawPixels(128), nullptr},
        RunLengthCase{"RunAcrossTheRowEnd", 3, 2, {0x85, 1, 2, 3}, repeated({3, 2, 1}, 6), nullptr},
        RunLengthCase{"PacketsEndExactlyAtTheLastPixel", 2, 2, concat({{0x81, 1, 2, 3}, rawPacket(2)}),
                      concat({repeated({3, 2, 1}, 2), rawPixels(2)}), nullptr},
        RunLengthCase{"BytesAfterTheLastPacketAreIgnored", 1, 1, {0x80, 1, 2, 3, 0xFF, 0xFF}, {3, 2, 1}, nullptr},
        RunLengthCase{"RunOnePixelTooMany", 2, 2, {0x81, 1, 2, 3, 0x82, 4, 5, 6}, {}, "Too many pixels read"},
        RunLengthCase{"RawOnePixelTooMany", 2, 2, concat({{0x81, 1, 2, 3}, rawPacket(3)}), {}, "Too many pixels read"},
        RunLengthCase{"RunOf128InASmallImage", 2, 2, {0xFF, 1, 2, 3}, {}, "Too many pixels read"},
        RunLengthCase{"PacketHeaderMissing", 2, 1, {0x80, 1, 2, 3}, {}, "Could not read RLE header"},
        RunLengthCase{"RunColourCut", 2, 1, {0x81, 1, 2}, {}, "Could not read from file"},
        RunLengthCase{"RawPixelCut", 2, 1, {0x01, 1, 2, 3, 4}, {}, "Could not read image data"},
        RunLengthCase{
            "HugeImageFromAFewBytes", 65535, 65535, {0xFF, 1, 2, 3, 0xFF, 1, 2, 3}, {}, "Could not read RLE header"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole files that fail before or while the pixels are read.
struct RefusalCase {
  const char* name;
  Bytes file;
  ShownMessage message;
};

class TgaRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TgaRefusalTest, FailsWithItsMessage) {
  const RefusalCase& c = GetParam();
  MessageRecorder messages;
  Image decoded;
  EXPECT_FALSE(decodeBytes(decoded, c.file));
  EXPECT_TRUE(decoded.pixels.empty());
  EXPECT_EQ(messages.only(), c.message);
}

Bytes withByte(Bytes file, std::size_t at, std::uint8_t value) {
  file[at] = value;
  return file;
}

const Bytes kTwoByTwo = uncompressedTga(2, 2, 24, Bytes(12, 7));

INSTANTIATE_TEST_SUITE_P(
    Files, TgaRefusalTest,
    ::testing::Values(
        RefusalCase{"FileHeaderCut", Bytes(11, 0), error("Could not read file header")},
        RefusalCase{"ImageIdOfOneByte", tgaHeader(kTgaUncompressed, 2, 2, 24, 1).zeros(13).data(), kTypeRefused},
        RefusalCase{"ColourMapped", withByte(kTwoByTwo, 2, 1), kTypeRefused},
        RefusalCase{"Greyscale", withByte(kTwoByTwo, 2, 3), kTypeRefused},
        RefusalCase{"RunLengthGreyscale", withByte(kTwoByTwo, 2, 11), kTypeRefused},
        RefusalCase{"ColourMapPresent", withByte(kTwoByTwo, 1, 1), kTypeRefused},
        RefusalCase{"NonZeroOrigin", withByte(kTwoByTwo, 10, 1), kTypeRefused},
        RefusalCase{"InfoHeaderCut", Bytes(kTwoByTwo.begin(), kTwoByTwo.begin() + 17),
                    error("Could not read info header")},
        RefusalCase{"ZeroWidth", uncompressedTga(0, 2, 24, {}), error("Invalid texture information")},
        RefusalCase{"ZeroHeight", uncompressedTga(2, 0, 24, {}), error("Invalid texture information")},
        RefusalCase{"SixteenBits", uncompressedTga(2, 2, 16, Bytes(8, 0)), error("Invalid texture information")},
        RefusalCase{"EightBits", uncompressedTga(2, 2, 8, Bytes(4, 0)), error("Invalid texture information")},
        RefusalCase{"PixelsCut", Bytes(kTwoByTwo.begin(), kTwoByTwo.end() - 1), error("Could not read image data")},
        RefusalCase{"HugeImageWithoutPixels", uncompressedTga(65535, 65535, 32, {}),
                    error("Could not read image data")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TgaDecodeTest, NeverReadsPastItsEntry) {
  MessageRecorder messages;
  Image decoded;
  EXPECT_FALSE(decodeBytes(decoded, kTwoByTwo, kTwoByTwo.size() - 1));
  EXPECT_EQ(messages.only(), error("Could not read image data"));
  EXPECT_TRUE(decodeBytes(decoded, kTwoByTwo, kTwoByTwo.size()));
}

TEST(TgaDecodeTest, WithoutAnOpenStreamNothingIsRead) {
  MessageRecorder messages;
  Image decoded;
  EXPECT_FALSE(decodeShown(decoded, nullptr, 100));
  std::ifstream closed;
  EXPECT_FALSE(decodeShown(decoded, &closed, 100));
  EXPECT_EQ(messages.messages(),
            (std::vector<ShownMessage>{error("Could not open texture file"), error("Could not open texture file")}));
}

TEST(TgaDecodeTest, ReadsInPlaceFromAPackEntry) {
  testing::CarPackLayout layout;
  const Bytes image = uncompressedTga(1, 1, 24, {1, 2, 3});
  layout.entries = {{{'m'}, 0, 0}, {image, TgaImage, 0}, {image, TgaImage, 0}};
  Bytes pack = testing::buildCarPack(layout);
  // Entry 1 claims one byte less than its image: the decoder must stop there,
  // not read on into entry 2.
  patchU32(pack, 100 + 16, static_cast<std::uint32_t>(image.size() - 1));

  CarPackReader reader;
  ASSERT_TRUE(reader.open(testing::writeTempFile("tga.car", pack)));
  MessageRecorder messages;
  Image decoded;
  ASSERT_TRUE(reader.seekToEntry(2));
  ASSERT_TRUE(decodeShown(decoded, &reader.stream(), reader.entries()[2].size));
  EXPECT_EQ(decoded.pixels, (Bytes{3, 2, 1}));

  ASSERT_TRUE(reader.seekToEntry(1));
  EXPECT_FALSE(decodeShown(decoded, &reader.stream(), reader.entries()[1].size));
  EXPECT_EQ(messages.only(), error("Could not read image data"));
  EXPECT_TRUE(reader.seekToEntry(2));  // the stream stays usable
}

// Files from the corpus nobody here wrote.
std::string corpusPath(const std::string& name) { return testing::corpusFile("tga/" + name); }

bool decodeFile(Image& decoded, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return decodeShown(decoded, &file, std::filesystem::file_size(path));
}

std::string pixelHex(const Image& decoded, std::size_t index) {
  const std::size_t size = decoded.bitsPerPixel / 8u;
  std::string hex;
  char digits[3];
  for (std::size_t i = 0; i < size; ++i) {
    std::snprintf(digits, sizeof digits, "%02x", decoded.pixels[index * size + i]);
    hex += digits;
  }
  return hex;
}

struct CorpusImage {
  const char* file;
  int width, height, bits;
  const char* first;
  const char* middle;
  const char* last;
};

class TgaCorpusTest : public ::testing::TestWithParam<CorpusImage> {};

TEST_P(TgaCorpusTest, DecodesWithTheExpectedPixels) {
  const CorpusImage& c = GetParam();
  SKIP_WITHOUT_CORPUS_FILE(std::string("tga/accept/") + c.file);
  MessageRecorder messages;
  Image decoded;
  ASSERT_TRUE(decodeFile(decoded, corpusPath(std::string("accept/") + c.file)));
  EXPECT_EQ(decoded.width, c.width);
  EXPECT_EQ(decoded.height, c.height);
  EXPECT_EQ(decoded.bitsPerPixel, c.bits);
  ASSERT_EQ(decoded.pixels.size(), std::size_t(c.width) * c.height * (c.bits / 8));
  const std::size_t middle = std::size_t(c.height / 2) * c.width + c.width / 2;
  EXPECT_EQ(pixelHex(decoded, 0), c.first);
  EXPECT_EQ(pixelHex(decoded, middle), c.middle);
  EXPECT_EQ(pixelHex(decoded, std::size_t(c.width) * c.height - 1), c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, TgaCorpusTest,
    ::testing::Values(CorpusImage{"rgb24_bottom_left_rle.tga", 64, 64, 24, "ffffff", "0c00ff", "ffffff"},
                      CorpusImage{"rgb32_bottom_left.tga", 64, 64, 32, "ffffff00", "0c00ffff", "ffffff00"},
                      CorpusImage{"bottom_left.tga", 75, 70, 32, "ffffff00", "4b9abfff", "4c99beff"},
                      CorpusImage{"top_right.tga", 75, 70, 32, "ffffff00", "4b9abfff", "4c99beff"},
                      CorpusImage{"Uncompressed.tga", 128, 128, 24, "ff0000", "00ff2e", "ff0000"},
                      CorpusImage{"Compressed.tga", 128, 128, 24, "00ff2e", "ffaaaa", "00ff2e"},
                      CorpusImage{"Crosshair.tga", 64, 64, 32, "00000000", "ffffffff", "00000000"}),
    [](const auto& info) {
      std::string name = info.param.file;
      name.resize(name.size() - 4);
      return name;
    });

// The golden PNGs are upright; our rows stay in file order, bottom row first.
TEST(TgaCorpusGoldenTest, MatchesTheGoldenImagesFlipped) {
  const std::pair<const char*, const char*> pairs[] = {{"accept/rgb24_bottom_left_rle.tga", "golden/rgb24.0.png"},
                                                       {"accept/rgb32_bottom_left.tga", "golden/rgb32.0.png"},
                                                       {"accept/bottom_left.tga", "golden/bottom_left.tga.png"}};
  for (const auto& [tga, png] : pairs) {
    SKIP_WITHOUT_CORPUS_FILE(std::string("tga/") + tga);
    SKIP_WITHOUT_CORPUS_FILE(std::string("tga/") + png);
    Image decoded;
    ASSERT_TRUE(decodeFile(decoded, corpusPath(tga))) << tga;
    Bytes golden;
    int width = 0, height = 0;
    ASSERT_TRUE(platform::readPng(corpusPath(png), golden, width, height)) << png;
    ASSERT_EQ(width, decoded.width);
    ASSERT_EQ(height, decoded.height);
    const int size = decoded.bitsPerPixel / 8;
    int differing = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::uint8_t* ours = &decoded.pixels[(std::size_t(y) * width + x) * size];
        const std::uint8_t* theirs = &golden[(std::size_t(height - 1 - y) * width + x) * 4];
        differing += !std::equal(ours, ours + 3, theirs);
      }
    EXPECT_EQ(differing, 0) << tga;
  }
}

TEST(TgaCorpusGoldenTest, OriginBitsAreIgnoredAndRealAlphaKept) {
  for (const char* file : {"bottom_left.tga", "top_right.tga", "Crosshair.tga", "rgb32_bottom_left.tga"})
    SKIP_WITHOUT_CORPUS_FILE(std::string("tga/accept/") + file);
  Image bottomLeft, topRight, crosshair, rgb32;
  ASSERT_TRUE(decodeFile(bottomLeft, corpusPath("accept/bottom_left.tga")));
  ASSERT_TRUE(decodeFile(topRight, corpusPath("accept/top_right.tga")));
  EXPECT_EQ(bottomLeft.pixels, topRight.pixels);

  const auto countAlpha = [](const Image& decoded, std::uint8_t alpha) {
    std::size_t count = 0;
    for (std::size_t i = 3; i < decoded.pixels.size(); i += 4) count += decoded.pixels[i] == alpha;
    return count;
  };
  ASSERT_TRUE(decodeFile(crosshair, corpusPath("accept/Crosshair.tga")));
  EXPECT_EQ(countAlpha(crosshair, 0), 3610u);
  EXPECT_EQ(countAlpha(crosshair, 255), 124u);
  ASSERT_TRUE(decodeFile(rgb32, corpusPath("accept/rgb32_bottom_left.tga")));
  EXPECT_EQ(countAlpha(rgb32, 0), 3627u);
  EXPECT_EQ(countAlpha(rgb32, 255), 448u);
}

TEST(TgaCorpusGoldenTest, RefusedFilesGetTheirMessage) {
  const char* typeRefused[] = {"utc24.tga", "ctc32.tga", "utc16.tga",          "ucm8.tga",
                               "cbw8.tga",  "ubw8.tga",  "rgb24_top_left.tga", "rgb24_top_left_colormap.tga",
                               "chair.tga"};
  for (const char* file : typeRefused) {
    SKIP_WITHOUT_CORPUS_FILE(std::string("tga/refuse/") + file);
    MessageRecorder messages;
    Image decoded;
    EXPECT_FALSE(decodeFile(decoded, corpusPath(std::string("refuse/") + file))) << file;
    EXPECT_EQ(messages.only(), kTypeRefused) << file;
  }
  SKIP_WITHOUT_CORPUS_FILE("tga/refuse/b5-noattrib.tga");
  MessageRecorder messages;
  Image decoded;
  EXPECT_FALSE(decodeFile(decoded, corpusPath("refuse/b5-noattrib.tga")));
  EXPECT_EQ(messages.only(), error("Invalid texture information"));
}

// Uploads against a real OpenGL, read back with glGetTexImage.
class TgaUploadTest : public testing::GlTest {
 protected:
  Bytes uploadAndReadBack(Image& image, std::int32_t alphaMode) {
    const int width = image.width, height = image.height;
    texture.release();
    TexturePixels pixels;
    EXPECT_TRUE(tgaTexturePixels(image, alphaMode, pixels));
    uploadTexturePixels(pixels, texture);
    EXPECT_NE(texture.glName, 0u);
    EXPECT_TRUE(image.pixels.empty());
    Bytes rgba(std::size_t(width) * height * 4);
    glBindTexture(GL_TEXTURE_2D, texture.glName);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  }
  Texture texture;
  static Bytes alphas(const Bytes& rgba) {
    Bytes out;
    for (std::size_t i = 3; i < rgba.size(); i += 4) out.push_back(rgba[i]);
    return out;
  }
};

// Magenta first, then (10, 200, 30), magenta again and black; stored B, G, R.
const Bytes kKeyedImage = uncompressedTga(2, 2, 24, {255, 0, 255, 30, 200, 10, 255, 0, 255, 0, 0, 0});

TEST_F(TgaUploadTest, AlphaModesOfAnImageWithoutAlpha) {
  const std::pair<std::int32_t, Bytes> cases[] = {{kAlphaOpaque, {255, 255, 255, 255}},
                                                  {kAlphaColourKey, {0, 255, 0, 255}},
                                                  {kAlphaFromBrightness, {255, 200, 255, 0}},
                                                  {7, {255, 255, 255, 255}},
                                                  {-1, {255, 255, 255, 255}}};
  for (const auto& [mode, expected] : cases) {
    Image decoded;
    ASSERT_TRUE(decodeBytes(decoded, kKeyedImage));
    const Bytes rgba = uploadAndReadBack(decoded, mode);
    EXPECT_EQ(alphas(rgba), expected) << "alpha mode " << mode;
    EXPECT_EQ(Bytes(rgba.begin() + 4, rgba.begin() + 7), (Bytes{10, 200, 30}));
  }
}

TEST_F(TgaUploadTest, ThirtyTwoBitImageKeepsItsOwnAlphaInEveryMode) {
  for (std::int32_t mode : {kAlphaOpaque, kAlphaColourKey, kAlphaFromBrightness}) {
    Image decoded;
    ASSERT_TRUE(decodeBytes(decoded, uncompressedTga(2, 1, 32, {255, 0, 255, 17, 255, 0, 255, 99})));
    EXPECT_EQ(alphas(uploadAndReadBack(decoded, mode)), (Bytes{17, 99})) << "alpha mode " << mode;
  }
}

TEST_F(TgaUploadTest, RepeatsAndFiltersLinearlyWithoutMipmaps) {
  Image decoded;
  ASSERT_TRUE(decodeBytes(decoded, kKeyedImage));
  uploadAndReadBack(decoded, kAlphaOpaque);
  GLint value = 0;
  for (GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
    EXPECT_EQ(value, GL_REPEAT);
  }
  for (GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
    EXPECT_EQ(value, GL_LINEAR);
  }
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &value);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TgaUploadTest, NothingToUploadWithoutDecodedPixels) {
  Image nothing;
  TexturePixels pixels;
  EXPECT_FALSE(tgaTexturePixels(nothing, kAlphaOpaque, pixels));
  uploadTexturePixels(pixels, texture);
  EXPECT_EQ(texture.glName, 0u);
}

}  // namespace
}  // namespace skid
