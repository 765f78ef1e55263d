// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Picture files in the layouts the platform's decoder must read, made in a test
// from a picture given as colours: BMP at every bit depth, run-length and
// top-down; GIF plain, interlaced and with a transparent colour; JPEG baseline
// and progressive (written with libjpeg); WebP lossy and lossless (libwebp).
#pragma once
#include <jpeglib.h>
#include <webp/encode.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/bmp_file.h"

namespace skid::testing {

// A picture by palette index, top row first, with its palette.
struct IndexedPicture {
  int width = 0, height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indexes;
  Rgb at(int x, int y) const { return palette[indexes[static_cast<std::size_t>(y) * width + x]]; }
};

// Diagonal bands of square cells in every palette colour, in turn: runs along a
// row for run-length files, flat blocks for JPEG.
inline IndexedPicture cells(int width, int height, int cell, std::vector<Rgb> palette) {
  IndexedPicture picture{width, height, std::move(palette), {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.indexes.push_back(static_cast<std::uint8_t>((x / cell + y / cell) % picture.palette.size()));
  return picture;
}

enum class BmpLayout { BottomUp, TopDown, RunLength };

namespace detail {

inline void putLittle(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// One row of run-length data: runs of one index, each at most 255 pixels long
// (two alternating nibbles of the same index for RLE4), then end-of-line.
inline void runLengthRow(std::string& out, const std::uint8_t* row, int width, int bits) {
  for (int x = 0; x < width;) {
    int run = 1;
    while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
    out.push_back(static_cast<char>(run));
    out.push_back(static_cast<char>(bits == 4 ? row[x] * 17 : row[x]));
    x += run;
  }
  out.append("\0\0", 2);
}

inline void packedRow(std::string& out, const IndexedPicture& picture, int y, int bits) {
  const std::size_t start = out.size();
  std::uint32_t accumulator = 0;
  int filled = 0;
  for (int x = 0; x < picture.width; ++x) {
    if (bits >= 24) {
      const Rgb c = picture.at(x, y);
      out += {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r)};
      if (bits == 32) out.push_back('\0');
      continue;
    }
    accumulator = (accumulator << bits) | picture.indexes[static_cast<std::size_t>(y) * picture.width + x];
    filled += bits;
    if (filled == 8) {
      out.push_back(static_cast<char>(accumulator));
      accumulator = 0;
      filled = 0;
    }
  }
  if (filled > 0) out.push_back(static_cast<char>(accumulator << (8 - filled)));
  while ((out.size() - start) % 4 != 0) out.push_back('\0');
}

}  // namespace detail

// bits 1, 4 or 8 store palette indexes; 24 and 32 store the colours themselves.
// RunLength takes 4 or 8 bits.
inline std::string bmpFile(const IndexedPicture& picture, int bits, BmpLayout layout) {
  using detail::putLittle;
  const bool indexed = bits <= 8;
  const std::uint32_t paletteBytes = indexed ? (1u << bits) * 4 : 0;
  std::string pixels;
  for (int i = 0; i < picture.height; ++i) {
    const int y = layout == BmpLayout::TopDown ? i : picture.height - 1 - i;
    if (layout == BmpLayout::RunLength)
      detail::runLengthRow(pixels, &picture.indexes[static_cast<std::size_t>(y) * picture.width], picture.width, bits);
    else
      detail::packedRow(pixels, picture, y, bits);
  }
  if (layout == BmpLayout::RunLength) pixels.append("\0\1", 2);

  std::string bytes = "BM";
  const std::uint32_t offset = 54 + paletteBytes;
  putLittle(bytes, offset + static_cast<std::uint32_t>(pixels.size()), 4);
  putLittle(bytes, 0, 4);
  putLittle(bytes, offset, 4);
  putLittle(bytes, 40, 4);
  putLittle(bytes, static_cast<std::uint32_t>(picture.width), 4);
  putLittle(bytes, static_cast<std::uint32_t>(layout == BmpLayout::TopDown ? -picture.height : picture.height), 4);
  putLittle(bytes, 1, 2);
  putLittle(bytes, static_cast<std::uint32_t>(bits), 2);
  putLittle(bytes, layout == BmpLayout::RunLength ? (bits == 8 ? 1 : 2) : 0, 4);
  putLittle(bytes, static_cast<std::uint32_t>(pixels.size()), 4);
  putLittle(bytes, 2835, 4);
  putLittle(bytes, 2835, 4);
  putLittle(bytes, indexed ? 1u << bits : 0, 4);
  putLittle(bytes, 0, 4);
  for (std::uint32_t i = 0; indexed && i < (1u << bits); ++i) {
    const Rgb c = i < picture.palette.size() ? picture.palette[i] : Rgb{0, 0, 0};
    bytes += {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r), '\0'};
  }
  return bytes + pixels;
}

// A GIF89a of one image whose palette has 256 entries (8-bit codes). Its LZW
// data hold every pixel as a literal code and restart the table often enough
// that codes stay 9 bits wide, which every decoder reads.
inline std::string gifFile(const IndexedPicture& picture, bool interlaced, int transparentIndex = -1) {
  std::string bytes = "GIF89a";
  detail::putLittle(bytes, static_cast<std::uint32_t>(picture.width), 2);
  detail::putLittle(bytes, static_cast<std::uint32_t>(picture.height), 2);
  bytes += {static_cast<char>(0xF7), 0, 0};  // global palette of 2^(7+1) colours
  for (int i = 0; i < 256; ++i) {
    const Rgb c = i < static_cast<int>(picture.palette.size()) ? picture.palette[i] : Rgb{0, 0, 0};
    bytes += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
  }
  if (transparentIndex >= 0) bytes += {'\x21', '\xF9', 4, 1, 0, 0, static_cast<char>(transparentIndex), 0};
  bytes.push_back(',');
  detail::putLittle(bytes, 0, 4);
  detail::putLittle(bytes, static_cast<std::uint32_t>(picture.width), 2);
  detail::putLittle(bytes, static_cast<std::uint32_t>(picture.height), 2);
  bytes.push_back(interlaced ? 0x40 : 0);

  std::vector<int> rows;  // in stored order
  if (interlaced) {
    const int passes[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto& [first, step] : passes)
      for (int y = first; y < picture.height; y += step) rows.push_back(y);
  } else {
    for (int y = 0; y < picture.height; ++y) rows.push_back(y);
  }
  constexpr int kClear = 256, kEnd = 257;
  std::vector<int> codes{kClear};
  int sinceClear = 0;
  for (int y : rows) {
    for (int x = 0; x < picture.width; ++x) {
      if (sinceClear == 250) {
        codes.push_back(kClear);
        sinceClear = 0;
      }
      codes.push_back(picture.indexes[static_cast<std::size_t>(y) * picture.width + x]);
      ++sinceClear;
    }
  }
  codes.push_back(kEnd);
  std::string data;
  std::uint32_t accumulator = 0;
  int filled = 0;
  for (int code : codes) {
    accumulator |= static_cast<std::uint32_t>(code) << filled;
    filled += 9;
    while (filled >= 8) {
      data.push_back(static_cast<char>(accumulator & 0xff));
      accumulator >>= 8;
      filled -= 8;
    }
  }
  if (filled > 0) data.push_back(static_cast<char>(accumulator));
  bytes.push_back(8);  // minimum code size
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::size_t block = std::min<std::size_t>(255, data.size() - at);
    bytes.push_back(static_cast<char>(block));
    bytes += data.substr(at, block);
  }
  bytes += {'\0', ';'};
  return bytes;
}

// A JPEG at the best quality, baseline or progressive; flat 8 x 8 blocks come
// back within a few levels.
inline std::string jpegFile(const IndexedPicture& picture, bool progressive) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  // Colour at full resolution: the decoder's smoothing of subsampled colour
  // would blur hues across block edges.
  info.comp_info[0].h_samp_factor = 1;
  info.comp_info[0].v_samp_factor = 1;
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(picture.width) * 3);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Rgb c = picture.at(x, y);
      row[x * 3] = c.r;
      row[x * 3 + 1] = c.g;
      row[x * 3 + 2] = c.b;
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

// A WebP file: lossless (a VP8L chunk) or lossy at the best quality (VP8).
inline std::string webpFile(const IndexedPicture& picture, bool lossless) {
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Rgb c = picture.at(x, y);
      rgb.insert(rgb.end(), {c.r, c.g, c.b});
    }
  std::uint8_t* encoded = nullptr;
  const int stride = picture.width * 3;
  const std::size_t size = lossless
                               ? WebPEncodeLosslessRGB(rgb.data(), picture.width, picture.height, stride, &encoded)
                               : WebPEncodeRGB(rgb.data(), picture.width, picture.height, stride, 100.0f, &encoded);
  std::string bytes(reinterpret_cast<const char*>(encoded), size);
  WebPFree(encoded);
  return bytes;
}

}  // namespace skid::testing
