// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Picture files that would make a careless decoder spend all the memory or time
// it can get, for the scripts that check the saver stays within bounds:
//   skidplane-picture-fixtures hostile DIR   one file of each kind into DIR
//   skidplane-picture-fixtures slow FILE     a large, honest JPEG that takes a
//                                            while to decode
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/offscreen/png_file.h"
#include "support/picture_files.h"

namespace {

using skid::testing::IndexedPicture;
using skid::testing::Rgb;

std::uint32_t crc32(const char* bytes, std::size_t count) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < count; ++i) {
    crc ^= static_cast<std::uint8_t>(bytes[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBig(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (size - 1 - i)));
}

// The frame header's height and width say 8192 x 8192; the data stay those of
// the small picture.
std::string claimingHugeJpeg(bool progressive) {
  std::string bytes =
      skid::testing::jpegFile(skid::testing::cells(64, 64, 8, {{200, 40, 40}, {40, 40, 200}}), progressive);
  const std::size_t frame = bytes.find(progressive ? "\xff\xc2" : "\xff\xc0");
  putBig(bytes, frame + 5, 8192, 2);
  putBig(bytes, frame + 7, 8192, 2);
  return bytes;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// An all-black PNG: a few hundred kilobytes that inflate to width x height x 3.
std::string blackPng(const std::string& scratch, int width, int height) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
  if (!skid::platform::writePng(scratch, rgba, width, height)) return {};
  std::string bytes = readFile(scratch);
  std::remove(scratch.c_str());
  return bytes;
}

// A small PNG whose header says 8192 x 8192, its checksum made right again.
std::string claimingHugePng(const std::string& scratch) {
  std::string bytes = blackPng(scratch, 64, 64);
  putBig(bytes, 16, 8192, 4);
  putBig(bytes, 20, 8192, 4);
  putBig(bytes, 29, crc32(bytes.data() + 12, 17), 4);
  return bytes;
}

// A blur over turbulence the size of a wall: a vector renderer would take
// minutes and gigabytes.
const char kSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='30000' height='30000'><filter id='f'>"
    "<feTurbulence baseFrequency='0.9' numOctaves='10'/><feGaussianBlur stdDeviation='900'/></filter>"
    "<rect width='100%' height='100%' filter='url(#f)'/></svg>\n";

// A 1 x 1 grey TIFF, little-endian, uncompressed.
std::string tinyTiff() {
  std::string bytes("II*\0\x08\0\0\0", 8);
  const std::uint16_t tags[][4] = {{256, 3, 1, 1}, {257, 3, 1, 1}, {258, 3, 1, 8}, {259, 3, 1, 1}, {262, 3, 1, 1},
                                   {273, 4, 1, 0}, {277, 3, 1, 1}, {278, 3, 1, 1}, {279, 4, 1, 1}};
  const std::size_t count = sizeof tags / sizeof tags[0];
  const std::uint32_t pixelAt = static_cast<std::uint32_t>(8 + 2 + count * 12 + 4);
  bytes += {static_cast<char>(count), 0};
  for (const auto& tag : tags) {
    const std::uint32_t value = tag[0] == 273 ? pixelAt : tag[3];
    const std::uint16_t head[] = {tag[0], tag[1]};
    const std::uint32_t rest[] = {tag[2], value};
    bytes.append(reinterpret_cast<const char*>(head), 4);
    bytes.append(reinterpret_cast<const char*>(rest), 8);
  }
  bytes.append(4, '\0');
  bytes.push_back('\x80');
  return bytes;
}

const char kXpm[] = "/* XPM */\nstatic char *p[] = {\n\"30000 30000 1 1\",\n\"a c #ff0000\",\n\"a\"\n};\n";

bool write(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return static_cast<bool>(file);
}

// Noise at the best quality, progressive: every coefficient must be decoded,
// whatever size the picture is wanted at.
std::string slowJpeg() {
  IndexedPicture noise{4096, 4096, {}, {}};
  for (int i = 0; i < 256; ++i)
    noise.palette.push_back(
        {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13)});
  std::uint32_t state = 1;
  noise.indexes.resize(static_cast<std::size_t>(noise.width) * noise.height);
  for (std::uint8_t& index : noise.indexes) {
    state = state * 214013u + 2531011u;
    index = static_cast<std::uint8_t>(state >> 16);
  }
  return skid::testing::jpegFile(noise, true);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "slow") == 0) return write(argv[2], slowJpeg()) ? 0 : 1;
  if (argc != 3 || std::strcmp(argv[1], "hostile") != 0) {
    std::fprintf(stderr, "usage: skidplane-picture-fixtures hostile DIR | slow FILE\n");
    return 2;
  }
  const std::string dir = std::string(argv[2]) + "/";
  const std::string bomb = blackPng(dir + "scratch.png", 4096, 4096);
  const std::string hugePng = claimingHugePng(dir + "scratch.png");
  const bool written = write(dir + "svg.jpg", kSvg) && write(dir + "tiff.jpg", tinyTiff()) &&
                       write(dir + "xpm.jpg", kXpm) && write(dir + "huge-baseline.jpg", claimingHugeJpeg(false)) &&
                       write(dir + "huge-progressive.jpg", claimingHugeJpeg(true)) &&
                       write(dir + "huge-png.jpg", hugePng) && write(dir + "zlib-bomb.jpg", bomb);
  return written && !bomb.empty() && !hugePng.empty() ? 0 : 1;
}
