// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/raw_screen_pixels.h"

namespace skid {
namespace {

struct ScreenColour {
  std::uint8_t red, green, blue;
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

ScreenColour readPixel(RawPixelOrder order, const std::uint8_t* p) {
  switch (order) {
    case RawPixelOrder::BgrxBytes:
    case RawPixelOrder::BgrBytes: return {p[2], p[1], p[0]};
    case RawPixelOrder::RgbxBytes:
    case RawPixelOrder::RgbBytes: return {p[0], p[1], p[2]};
    case RawPixelOrder::XbgrBytes: return {p[3], p[2], p[1]};
    case RawPixelOrder::XrgbBytes: return {p[1], p[2], p[3]};
    case RawPixelOrder::Rgb565Word: {
      const std::uint32_t v = word(p, 2);
      return {scaled(v, 11, 5), scaled(v, 5, 6), scaled(v, 0, 5)};
    }
    case RawPixelOrder::Xrgb2101010Word: {
      const std::uint32_t v = word(p, 4);
      return {ten(v, 20), ten(v, 10), ten(v, 0)};
    }
    case RawPixelOrder::Xbgr2101010Word: {
      const std::uint32_t v = word(p, 4);
      return {ten(v, 0), ten(v, 10), ten(v, 20)};
    }
  }
  return {0, 0, 0};
}

}  // namespace

int bytesPerPixel(RawPixelOrder order) {
  switch (order) {
    case RawPixelOrder::BgrBytes:
    case RawPixelOrder::RgbBytes: return 3;
    case RawPixelOrder::Rgb565Word: return 2;
    default: return 4;
  }
}

std::optional<std::size_t> rawScreenBytes(const RawScreenLayout& layout) {
  if (layout.width <= 0 || layout.height <= 0 ||
      static_cast<std::int64_t>(layout.stride) < static_cast<std::int64_t>(layout.width) * bytesPerPixel(layout.order))
    return std::nullopt;
  return static_cast<std::size_t>(layout.stride) * static_cast<std::size_t>(layout.height);
}

std::optional<ScreenPixels> toScreenPixels(const RawScreenLayout& layout, const std::uint8_t* bytes, std::size_t size) {
  const std::optional<std::size_t> covered = rawScreenBytes(layout);
  if (!covered || *covered > size) return std::nullopt;
  const int step = bytesPerPixel(layout.order);
  ScreenPixels pixels;
  pixels.width = layout.width;
  pixels.height = layout.height;
  pixels.bytes.resize(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height) * 4);
  std::uint8_t* out = pixels.bytes.data();
  for (int row = 0; row < layout.height; ++row) {
    const int sourceRow = layout.bottomFirst ? layout.height - 1 - row : row;
    const std::uint8_t* in = bytes + static_cast<std::size_t>(sourceRow) * static_cast<std::size_t>(layout.stride);
    for (int column = 0; column < layout.width; ++column, in += step, out += 4) {
      const ScreenColour colour = readPixel(layout.order, in);
      out[0] = colour.blue;
      out[1] = colour.green;
      out[2] = colour.red;
      out[3] = 0;
    }
  }
  return pixels;
}

}  // namespace skid
