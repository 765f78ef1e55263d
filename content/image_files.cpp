// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "image_files.h"

#include <utility>

#include "core/little_endian_writer.h"

namespace skid::content {

namespace {

void putPixel(LittleEndianWriter& out, Rgba p, int bytesPerPixel) {
  out.u8(p.b);
  out.u8(p.g);
  out.u8(p.r);
  if (bytesPerPixel == 4) out.u8(p.a);
}

bool samePixel(Rgba a, Rgba b, int bytesPerPixel) {
  return a.r == b.r && a.g == b.g && a.b == b.b && (bytesPerPixel == 3 || a.a == b.a);
}

// Packets stay within one row, as most readers expect.
void encodeRunLengthRow(LittleEndianWriter& out, const Image& image, int y, int bytesPerPixel) {
  const int width = image.width();
  int x = 0;
  while (x < width) {
    int run = 1;
    while (x + run < width && run < 128 && samePixel(image.at(x + run, y), image.at(x, y), bytesPerPixel)) ++run;
    if (run > 1) {
      out.u8(static_cast<std::uint8_t>(127 + run));
      putPixel(out, image.at(x, y), bytesPerPixel);
      x += run;
      continue;
    }
    // A raw packet runs until the next pair of equal pixels.
    int raw = 1;
    while (x + raw < width && raw < 128 &&
           !(x + raw + 1 < width && samePixel(image.at(x + raw, y), image.at(x + raw + 1, y), bytesPerPixel)))
      ++raw;
    out.u8(static_cast<std::uint8_t>(raw - 1));
    for (int i = 0; i < raw; ++i) putPixel(out, image.at(x + i, y), bytesPerPixel);
    x += raw;
  }
}

}  // namespace

std::vector<std::uint8_t> encodeTga(const Image& image, int bitsPerPixel, TgaCompression compression) {
  const int bytesPerPixel = bitsPerPixel / 8;
  LittleEndianWriter out;
  out.u8(0);  // no ID field
  out.u8(0);  // no colour map
  out.u8(compression == TgaCompression::RunLength ? 10 : 2);
  out.zeros(5);  // colour map fields
  out.zeros(4);  // x and y origin
  out.u16(static_cast<std::uint16_t>(image.width()));
  out.u16(static_cast<std::uint16_t>(image.height()));
  out.u8(static_cast<std::uint8_t>(bitsPerPixel));
  out.u8(bytesPerPixel == 4 ? 8 : 0);  // alpha bits; bottom-left origin
  for (int y = image.height() - 1; y >= 0; --y) {
    if (compression == TgaCompression::RunLength) {
      encodeRunLengthRow(out, image, y, bytesPerPixel);
    } else {
      for (int x = 0; x < image.width(); ++x) putPixel(out, image.at(x, y), bytesPerPixel);
    }
  }
  return std::move(out).data();
}

std::vector<std::uint8_t> encodeBmp(const Image& image) {
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(image.width()) * 3 + 3) & ~3u;
  const std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(image.height());
  LittleEndianWriter out;
  out.u8('B');
  out.u8('M');
  out.u32(14 + 40 + dataBytes);
  out.zeros(4);
  out.u32(14 + 40);
  out.u32(40);
  out.i32(image.width());
  out.i32(image.height());  // positive: bottom row first
  out.u16(1);
  out.u16(24);
  out.u32(0);  // BI_RGB
  out.u32(dataBytes);
  out.i32(2835);  // 72 dots per inch
  out.i32(2835);
  out.u32(0);
  out.u32(0);
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) putPixel(out, image.at(x, y), 3);
    out.zeros(rowBytes - static_cast<std::uint32_t>(image.width()) * 3);
  }
  return std::move(out).data();
}

}  // namespace skid::content
