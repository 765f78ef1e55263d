// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/shm_pixels.h"

#include <wayland-client-protocol.h>

namespace skid::platform {
namespace {

struct Rgb {
  std::uint8_t red, green, blue;
};

// Formats are named by their bits in a little-endian word; what matters here is
// where each colour lies in memory.
struct FormatReader {
  std::uint32_t format;
  int bytesPerPixel;
  Rgb (*read)(const std::uint8_t* pixel);
};

std::uint32_t word(const std::uint8_t* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}
std::uint8_t ten(std::uint32_t value, int shift) { return static_cast<std::uint8_t>(((value >> shift) & 0x3ff) >> 2); }
std::uint8_t scaled(std::uint32_t value, int shift, int bits) {
  const std::uint32_t top = (1u << bits) - 1;
  return static_cast<std::uint8_t>(((value >> shift) & top) * 255 / top);
}

Rgb bgrInMemory(const std::uint8_t* p) { return {p[2], p[1], p[0]}; }
Rgb rgbInMemory(const std::uint8_t* p) { return {p[0], p[1], p[2]}; }
Rgb xbgrInMemory(const std::uint8_t* p) { return {p[3], p[2], p[1]}; }
Rgb xrgbInMemory(const std::uint8_t* p) { return {p[1], p[2], p[3]}; }
Rgb rgb565(const std::uint8_t* p) {
  const std::uint32_t v = word(p, 2);
  return {scaled(v, 11, 5), scaled(v, 5, 6), scaled(v, 0, 5)};
}
Rgb xrgb2101010(const std::uint8_t* p) {
  const std::uint32_t v = word(p, 4);
  return {ten(v, 20), ten(v, 10), ten(v, 0)};
}
Rgb xbgr2101010(const std::uint8_t* p) {
  const std::uint32_t v = word(p, 4);
  return {ten(v, 0), ten(v, 10), ten(v, 20)};
}

constexpr FormatReader kReaders[] = {
    {WL_SHM_FORMAT_ARGB8888, 4, bgrInMemory},    {WL_SHM_FORMAT_XRGB8888, 4, bgrInMemory},
    {WL_SHM_FORMAT_ABGR8888, 4, rgbInMemory},    {WL_SHM_FORMAT_XBGR8888, 4, rgbInMemory},
    {WL_SHM_FORMAT_RGBA8888, 4, xbgrInMemory},   {WL_SHM_FORMAT_RGBX8888, 4, xbgrInMemory},
    {WL_SHM_FORMAT_BGRA8888, 4, xrgbInMemory},   {WL_SHM_FORMAT_BGRX8888, 4, xrgbInMemory},
    {WL_SHM_FORMAT_RGB888, 3, bgrInMemory},      {WL_SHM_FORMAT_BGR888, 3, rgbInMemory},
    {WL_SHM_FORMAT_RGB565, 2, rgb565},           {WL_SHM_FORMAT_XRGB2101010, 4, xrgb2101010},
    {WL_SHM_FORMAT_ARGB2101010, 4, xrgb2101010}, {WL_SHM_FORMAT_XBGR2101010, 4, xbgr2101010},
    {WL_SHM_FORMAT_ABGR2101010, 4, xbgr2101010},
};

const FormatReader* readerFor(std::uint32_t format) {
  for (const FormatReader& reader : kReaders)
    if (reader.format == format) return &reader;
  return nullptr;
}

}  // namespace

bool readableShmFormat(std::uint32_t format) { return readerFor(format) != nullptr; }

std::optional<ScreenPixels> toScreenPixels(const ShmLayout& layout, const std::uint8_t* bytes, std::size_t size) {
  const FormatReader* reader = readerFor(layout.format);
  if (reader == nullptr || layout.width <= 0 || layout.height <= 0 ||
      layout.stride < layout.width * reader->bytesPerPixel)
    return std::nullopt;
  if (static_cast<std::size_t>(layout.stride) * static_cast<std::size_t>(layout.height) > size) return std::nullopt;
  ScreenPixels pixels;
  pixels.width = layout.width;
  pixels.height = layout.height;
  pixels.bytes.resize(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height) * 4);
  std::uint8_t* out = pixels.bytes.data();
  for (int row = 0; row < layout.height; ++row) {
    const int sourceRow = layout.bottomFirst ? layout.height - 1 - row : row;
    const std::uint8_t* in = bytes + static_cast<std::size_t>(sourceRow) * static_cast<std::size_t>(layout.stride);
    for (int column = 0; column < layout.width; ++column, in += reader->bytesPerPixel, out += 4) {
      const Rgb colour = reader->read(in);
      out[0] = colour.blue;
      out[1] = colour.green;
      out[2] = colour.red;
      out[3] = 0;
    }
  }
  return pixels;
}

}  // namespace skid::platform
