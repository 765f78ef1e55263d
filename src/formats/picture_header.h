// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What a picture file is, read from its first bytes before any decoder sees it:
// the saver reads BMP, GIF, JPEG, PNG and WebP and nothing else, whatever the file's
// name, and refuses a picture whose header promises more pixels than the saver
// will spend memory on.
#pragma once
#include <cstddef>
#include <cstdint>

namespace skid {

// An SVG drawing has no size of its own worth the name: it is drawn at the size
// asked for, which its header (svgPictureHeader) holds. readPictureHeader never
// answers it, so only a caller that asks for it reads one.
enum class PictureKind { Unknown, Bmp, Gif, Jpeg, Png, Webp, Svg };

// Pictures are decoded at most this many pixels large (4096 x 4096). A JPEG may
// be larger where it is decoded at a fraction of its size (see decodedPictureSize).
inline constexpr std::int64_t kLargestDecodedPixels = std::int64_t{1} << 24;
// No picture larger than this each way is read at all: JPEG's own limit.
inline constexpr std::int64_t kLargestPictureSide = 65535;

struct PictureHeader {
  PictureKind kind = PictureKind::Unknown;
  std::int64_t width = 0;
  std::int64_t height = 0;
  // A progressive JPEG: its decoder keeps the coefficients of the whole picture,
  // however small the picture it delivers.
  bool progressive = false;
  // A GIF: the bytes up to the end of its first picture. The rest (further frames
  // of an animation) is never decoded. count when the file ends earlier.
  std::size_t firstFrameEnd = 0;
};

// Unknown kind when the bytes are none of the five kinds, or their header is cut
// short, damaged or gives no size. Reads nothing past count.
PictureHeader readPictureHeader(const std::uint8_t* bytes, std::size_t count);

struct PictureSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t pixels() const { return width * height; }
  bool operator==(const PictureSize&) const = default;
};

// An SVG drawing's header: drawn at drawn's size, or unknown when that has no
// pixels (an SVG has no size it would be decoded at by itself).
PictureHeader svgPictureHeader(PictureSize drawn);
// The size a drawing of its own size own is rendered at to be drawn at drawn:
// its own proportions, just covering drawn, as a picture of that size would be
// squeezed into it. No pixels when own has none, or the size would have more than
// kLargestDecodedPixels.
PictureSize svgRenderedSize(PictureSize own, PictureSize drawn);

// The size a decoder delivers when the picture is drawn at no more than drawn
// (0 x 0: at its own size). A JPEG larger than twice that each way is decoded at a
// half, a quarter or an eighth of its size, never below what is drawn; other
// kinds at their own size.
PictureSize decodedPictureSize(const PictureHeader& header, PictureSize drawn);

// True when the picture may be decoded: a known kind, a size on both sides, and
// no more than kLargestDecodedPixels delivered, or kept as coefficients.
bool pictureWithinBounds(const PictureHeader& header, PictureSize drawn);

}  // namespace skid
