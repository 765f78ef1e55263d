// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/picture_header.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/little_endian.h"

namespace skid {
namespace {

std::uint32_t loadBigU16(const std::uint8_t* b) { return static_cast<std::uint32_t>(b[0] << 8 | b[1]); }
std::uint32_t loadBigU32(const std::uint8_t* b) {
  return static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 |
         static_cast<std::uint32_t>(b[2]) << 8 | b[3];
}

PictureHeader sized(PictureKind kind, std::int64_t width, std::int64_t height) {
  PictureHeader header;
  if (width <= 0 || height <= 0 || width > kLargestPictureSide || height > kLargestPictureSide) return header;
  header.kind = kind;
  header.width = width;
  header.height = height;
  return header;
}

PictureHeader png(const std::uint8_t* b, std::size_t n) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (n < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), b)) return {};
  if (loadBigU32(b + 8) != 13 || !std::equal(b + 12, b + 16, "IHDR")) return {};
  return sized(PictureKind::Png, loadBigU32(b + 16), loadBigU32(b + 20));
}

PictureHeader bmp(const std::uint8_t* b, std::size_t n) {
  if (n < 26 || b[0] != 'B' || b[1] != 'M') return {};
  const std::uint32_t infoSize = loadU32(b + 14);
  if (infoSize == 12) return sized(PictureKind::Bmp, loadU16(b + 18), loadU16(b + 20));
  if (infoSize < 40 || n < 26) return {};
  const std::int64_t height = loadI32(b + 22);
  return sized(PictureKind::Bmp, loadI32(b + 18), height < 0 ? -height : height);  // negative: rows top down
}

// Markers up to the frame header, which holds the size.
PictureHeader jpeg(const std::uint8_t* b, std::size_t n) {
  if (n < 4 || b[0] != 0xff || b[1] != 0xd8) return {};
  std::size_t at = 2;
  while (at + 1 < n) {
    if (b[at] != 0xff) return {};
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    at += 2;
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // markers without a length
    if (at + 2 > n) return {};
    const std::size_t length = loadBigU16(b + at);
    if (length < 2) return {};
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      if (length < 8 || at + 7 > n) return {};
      PictureHeader header = sized(PictureKind::Jpeg, loadBigU16(b + at + 5), loadBigU16(b + at + 3));
      header.progressive = marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce;
      return header;
    }
    if (marker == 0xda || marker == 0xd9) return {};  // scan data or the end before any frame
    at += length;
  }
  return {};
}

// A RIFF file of WebP: its first chunk holds the size, in one of three layouts.
// A picture in layers or frames (VP8X) gives the size of its canvas.
PictureHeader webp(const std::uint8_t* b, std::size_t n) {
  if (n < 30 || !std::equal(b, b + 4, "RIFF") || !std::equal(b + 8, b + 12, "WEBP")) return {};
  const std::uint8_t* chunk = b + 12;
  const std::uint8_t* data = b + 20;
  if (std::equal(chunk, chunk + 4, "VP8 ")) {
    if (data[3] != 0x9d || data[4] != 0x01 || data[5] != 0x2a) return {};
    return sized(PictureKind::Webp, loadU16(data + 6) & 0x3fff, loadU16(data + 8) & 0x3fff);
  }
  if (std::equal(chunk, chunk + 4, "VP8L")) {
    if (data[0] != 0x2f) return {};
    const std::uint32_t sizes = loadU32(data + 1);
    return sized(PictureKind::Webp, (sizes & 0x3fff) + 1, (sizes >> 14 & 0x3fff) + 1);
  }
  if (std::equal(chunk, chunk + 4, "VP8X")) {
    const auto load24 = [](const std::uint8_t* p) { return std::int64_t{p[0]} | p[1] << 8 | p[2] << 16; };
    return sized(PictureKind::Webp, load24(data + 4) + 1, load24(data + 7) + 1);
  }
  return {};
}

// Skips data sub-blocks; the offset after their terminator, or none when the
// bytes end first.
bool skipSubBlocks(const std::uint8_t* b, std::size_t n, std::size_t& at) {
  while (at < n) {
    const std::uint8_t size = b[at++];
    if (size == 0) return true;
    at += size;
  }
  return false;
}

PictureHeader gif(const std::uint8_t* b, std::size_t n) {
  if (n < 13 || !(std::equal(b, b + 6, "GIF87a") || std::equal(b, b + 6, "GIF89a"))) return {};
  PictureHeader header = sized(PictureKind::Gif, loadU16(b + 6), loadU16(b + 8));
  if (header.kind == PictureKind::Unknown) return header;
  header.firstFrameEnd = n;
  std::size_t at = 13;
  if (b[10] & 0x80) at += 3u << ((b[10] & 7) + 1);  // the global colour table
  while (at < n) {
    const std::uint8_t block = b[at++];
    if (block == 0x21) {  // an extension: its label, then sub-blocks
      ++at;
      if (!skipSubBlocks(b, n, at)) return header;
    } else if (block == 0x2c) {  // the first picture
      if (at + 9 > n) return header;
      // A frame reaching past the logical screen makes the decoder's canvas larger.
      header.width = std::max<std::int64_t>(header.width, loadU16(b + at) + loadU16(b + at + 4));
      header.height = std::max<std::int64_t>(header.height, loadU16(b + at + 2) + loadU16(b + at + 6));
      const std::uint8_t flags = b[at + 8];
      at += 9;
      if (flags & 0x80) at += 3u << ((flags & 7) + 1);  // its own colour table
      ++at;                                             // the LZW code size
      if (skipSubBlocks(b, n, at)) header.firstFrameEnd = at;
      return header;
    } else {
      return {};  // the trailer before any picture, or damage
    }
  }
  return header;
}

}  // namespace

PictureHeader readPictureHeader(const std::uint8_t* bytes, std::size_t count) {
  if (bytes == nullptr) return {};
  for (PictureHeader (*reader)(const std::uint8_t*, std::size_t) : {png, bmp, jpeg, gif, webp}) {
    const PictureHeader header = reader(bytes, count);
    if (header.kind != PictureKind::Unknown) return header;
  }
  return {};
}

PictureHeader svgPictureHeader(PictureSize drawn) { return sized(PictureKind::Svg, drawn.width, drawn.height); }

PictureSize svgRenderedSize(PictureSize own, PictureSize drawn) {
  if (own.width <= 0 || own.height <= 0 || drawn.width <= 0 || drawn.height <= 0) return {};
  const double scale = std::max(static_cast<double>(drawn.width) / static_cast<double>(own.width),
                                static_cast<double>(drawn.height) / static_cast<double>(own.height));
  const double width = std::ceil(static_cast<double>(own.width) * scale - 1e-9);
  const double height = std::ceil(static_cast<double>(own.height) * scale - 1e-9);
  if (width * height > static_cast<double>(kLargestDecodedPixels)) return {};
  return {static_cast<std::int64_t>(width), static_cast<std::int64_t>(height)};
}

PictureSize decodedPictureSize(const PictureHeader& header, PictureSize drawn) {
  PictureSize size{header.width, header.height};
  if (header.kind != PictureKind::Jpeg || drawn.width <= 0 || drawn.height <= 0) return size;
  // libjpeg's scaled decoding rounds up, as this does.
  for (std::int64_t denominator = 8; denominator > 1; denominator /= 2) {
    const PictureSize scaled{(header.width + denominator - 1) / denominator,
                             (header.height + denominator - 1) / denominator};
    if (scaled.width >= drawn.width && scaled.height >= drawn.height) return scaled;
  }
  return size;
}

bool pictureWithinBounds(const PictureHeader& header, PictureSize drawn) {
  if (header.kind == PictureKind::Unknown || header.width <= 0 || header.height <= 0) return false;
  if (header.progressive && header.width * header.height > kLargestDecodedPixels) return false;
  return decodedPictureSize(header, drawn).pixels() <= kLargestDecodedPixels;
}

}  // namespace skid
