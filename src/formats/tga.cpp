#include "formats/tga.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>
#include <utility>

#include "formats/entry_stream.h"
#include "core/little_endian.h"
#include "platform/gl.h"
#include "platform/messages.h"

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
  std::int32_t format = 0;

  std::uint64_t pixelCount() const { return std::uint64_t{width} * height; }
};

bool refuse(Texture& texture, std::string_view message, std::string_view caption = "ERROR") {
  std::vector<std::uint8_t>().swap(texture.pixels);
  platform::messageBox(message, caption);
  return false;
}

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

bool readInfo(EntryStream& in, Texture& texture, ImageInfo& info) {
  std::uint8_t bytes[6];
  if (!in.read(bytes, sizeof bytes)) return refuse(texture, "Could not read info header");
  info.width = loadU16(bytes);
  info.height = loadU16(bytes + 2);
  info.bitsPerPixel = bytes[4];
  if (info.width == 0 || info.height == 0 || (info.bitsPerPixel != 24 && info.bitsPerPixel != 32))
    return refuse(texture, "Invalid texture information");
  info.bytesPerPixel = info.bitsPerPixel / 8u;
  info.format = info.bitsPerPixel == 24 ? GL_RGB : GL_RGBA;
  return true;
}

bool readUncompressed(EntryStream& in, Texture& texture, const ImageInfo& info) {
  const std::uint64_t imageSize = info.pixelCount() * info.bytesPerPixel;
  // Data the entry cannot hold would fail to read; refuse it before allocating.
  if (imageSize > in.remaining()) return refuse(texture, "Could not read image data");
  if (!tryResize(texture.pixels, imageSize)) return refuse(texture, "Could not allocate memory for image");
  if (!in.read(texture.pixels.data(), imageSize)) return refuse(texture, "Could not read image data");
  for (std::size_t at = 0; at < imageSize; at += info.bytesPerPixel)
    std::swap(texture.pixels[at], texture.pixels[at + 2]);
  return true;
}

bool readRunLength(EntryStream& in, Texture& texture, const ImageInfo& info) {
  const std::uint64_t pixelCount = info.pixelCount();
  // Every packet costs a header byte and at least one pixel and yields at most
  // 128 pixels, so the entry bounds what can be decoded from it.
  const std::uint64_t decodable = in.remaining() / (1 + info.bytesPerPixel) * 128;
  if (!tryReserve(texture.pixels, std::min(pixelCount, decodable) * info.bytesPerPixel))
    return refuse(texture, "Could not allocate memory for image");

  std::uint8_t packet[128 * 4];
  std::uint64_t stored = 0;
  while (stored < pixelCount) {
    std::uint8_t header = 0;
    if (!in.readU8(header)) return refuse(texture, "Could not read RLE header");
    const bool run = header >= 128;
    const std::size_t count = run ? header - 127u : header + 1u;
    if (count > pixelCount - stored) return refuse(texture, "Too many pixels read");
    if (run) {
      if (!in.read(packet, info.bytesPerPixel)) return refuse(texture, "Could not read from file");
      for (std::size_t i = 0; i < count; ++i) appendPixel(texture.pixels, packet, info.bytesPerPixel);
    } else {
      if (!in.read(packet, count * info.bytesPerPixel)) return refuse(texture, "Could not read image data");
      for (std::size_t i = 0; i < count; ++i)
        appendPixel(texture.pixels, packet + i * info.bytesPerPixel, info.bytesPerPixel);
    }
    stored += count;
  }
  return true;
}

}  // namespace

bool decodeTga(Texture& texture, std::istream* stream, std::uint64_t entrySize) {
  std::vector<std::uint8_t>().swap(texture.pixels);
  if (!isOpen(stream)) return refuse(texture, "Could not open texture file");
  EntryStream in(*stream, entrySize);

  Header header;
  if (!in.read(header.data(), header.size())) return refuse(texture, "Could not read file header");
  const bool uncompressed = header == kUncompressedHeader;
  if (!uncompressed && header != kRunLengthHeader)
    return refuse(texture, "TGA file be type 2 or type 10 ", "Invalid Image");

  ImageInfo info;
  if (!readInfo(in, texture, info)) return false;
  if (!(uncompressed ? readUncompressed(in, texture, info) : readRunLength(in, texture, info))) return false;

  texture.bitsPerPixel = info.bitsPerPixel;
  texture.width = info.width;
  texture.height = info.height;
  texture.format = info.format;
  return true;
}

}  // namespace skid
