// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/tga.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

#include "formats/entry_stream.h"
#include "core/little_endian.h"

namespace skid {
namespace {

using Header = std::array<std::uint8_t, 12>;
// The only two headers accepted: no image ID, no colour map, origin (0, 0).
constexpr Header kUncompressedHeader = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Header kRunLengthHeader = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};

struct ImageInfo {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::uint8_t bitsPerPixel = 0;
  std::size_t bytesPerPixel = 0;
  PixelLayout layout = PixelLayout::Rgb;

  std::uint64_t pixelCount() const { return std::uint64_t{width} * height; }
};

// Every failure ends here, so the image never keeps a part of its pixels.
bool refuse(Image& image, TgaRefusal& refusal, UserMessage message) {
  std::vector<std::uint8_t>().swap(image.pixels);
  refusal = {message};
  return false;
}

struct Decoding {
  EntryStream& in;
  Image& image;
  TgaRefusal& refusal;

  bool refuse(UserMessage message) { return skid::refuse(image, refusal, message); }
};

bool isOpen(const std::istream* stream) {
  if (stream == nullptr || stream->rdbuf() == nullptr) return false;
  const auto* file = dynamic_cast<const std::filebuf*>(stream->rdbuf());
  return file == nullptr || file->is_open();
}

// The file stores B, G, R[, A].
void appendPixel(std::vector<std::uint8_t>& pixels, const std::uint8_t* stored, std::size_t bytesPerPixel) {
  pixels.push_back(stored[2]);
  pixels.push_back(stored[1]);
  pixels.push_back(stored[0]);
  if (bytesPerPixel == 4) pixels.push_back(stored[3]);
}

bool readInfo(Decoding& d, ImageInfo& info) {
  std::uint8_t bytes[6];
  if (!d.in.read(bytes, sizeof bytes)) return d.refuse(UserMessage::CouldNotReadInfoHeader);
  info.width = loadU16(bytes);
  info.height = loadU16(bytes + 2);
  info.bitsPerPixel = bytes[4];
  if (info.width == 0 || info.height == 0 || (info.bitsPerPixel != 24 && info.bitsPerPixel != 32))
    return d.refuse(UserMessage::InvalidTextureInformation);
  info.bytesPerPixel = info.bitsPerPixel / 8u;
  info.layout = info.bitsPerPixel == 24 ? PixelLayout::Rgb : PixelLayout::Rgba;
  return true;
}

bool readUncompressed(Decoding& d, const ImageInfo& info) {
  std::vector<std::uint8_t>& pixels = d.image.pixels;
  const std::uint64_t imageSize = info.pixelCount() * info.bytesPerPixel;
  // Data the entry cannot hold would fail to read; refuse it before allocating.
  if (imageSize > d.in.remaining()) return d.refuse(UserMessage::CouldNotReadImageData);
  if (!tryResize(pixels, imageSize)) return d.refuse(UserMessage::CouldNotAllocateImageMemory);
  if (!d.in.read(pixels.data(), imageSize)) return d.refuse(UserMessage::CouldNotReadImageData);
  for (std::size_t at = 0; at < imageSize; at += info.bytesPerPixel) std::swap(pixels[at], pixels[at + 2]);
  return true;
}

bool readRunLength(Decoding& d, const ImageInfo& info) {
  std::vector<std::uint8_t>& pixels = d.image.pixels;
  const std::uint64_t pixelCount = info.pixelCount();
  // Every packet costs a header byte and at least one pixel and yields at most
  // 128 pixels, so the entry bounds what can be decoded from it.
  const std::uint64_t decodable = d.in.remaining() / (1 + info.bytesPerPixel) * 128;
  if (!tryReserve(pixels, std::min(pixelCount, decodable) * info.bytesPerPixel))
    return d.refuse(UserMessage::CouldNotAllocateImageMemory);

  std::uint8_t packet[128 * 4];
  std::uint64_t stored = 0;
  while (stored < pixelCount) {
    std::uint8_t header = 0;
    if (!d.in.readU8(header)) return d.refuse(UserMessage::CouldNotReadRleHeader);
    const bool run = header >= 128;
    const std::size_t count = run ? header - 127u : header + 1u;
    if (count > pixelCount - stored) return d.refuse(UserMessage::TooManyPixelsRead);
    if (run) {
      if (!d.in.read(packet, info.bytesPerPixel)) return d.refuse(UserMessage::CouldNotReadFromFile);
      for (std::size_t i = 0; i < count; ++i) appendPixel(pixels, packet, info.bytesPerPixel);
    } else {
      if (!d.in.read(packet, count * info.bytesPerPixel)) return d.refuse(UserMessage::CouldNotReadImageData);
      for (std::size_t i = 0; i < count; ++i) appendPixel(pixels, packet + i * info.bytesPerPixel, info.bytesPerPixel);
    }
    stored += count;
  }
  return true;
}

}  // namespace

bool decodeTga(Image& image, std::istream* stream, std::uint64_t entrySize, TgaRefusal& refusal) {
  std::vector<std::uint8_t>().swap(image.pixels);
  if (!isOpen(stream)) return refuse(image, refusal, UserMessage::CouldNotOpenTextureFile);
  EntryStream in(*stream, entrySize);
  Decoding d{in, image, refusal};

  Header header;
  if (!in.read(header.data(), header.size())) return d.refuse(UserMessage::CouldNotReadFileHeader);
  const bool uncompressed = header == kUncompressedHeader;
  if (!uncompressed && header != kRunLengthHeader) return refuse(image, refusal, UserMessage::TgaNotType2Or10);

  ImageInfo info;
  if (!readInfo(d, info)) return false;
  if (!(uncompressed ? readUncompressed(d, info) : readRunLength(d, info))) return false;

  image.bitsPerPixel = info.bitsPerPixel;
  image.width = info.width;
  image.height = info.height;
  image.layout = info.layout;
  return true;
}

}  // namespace skid
