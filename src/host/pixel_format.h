// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Choosing the pixel format of the OpenGL window and the palette a palettised
// format needs. Pure arithmetic over a plain description of each format, so the
// Windows adapter only feeds it what the system describes.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace skid {

// Flag bits and pixel types with the values the Windows pixel-format descriptor uses.
enum PixelFormatFlag : std::uint32_t {
  kPixelDoubleBuffer = 0x00000001,
  kPixelDrawToWindow = 0x00000004,
  kPixelSupportOpenGl = 0x00000020,
  kPixelGenericFormat = 0x00000040,
  kPixelNeedPalette = 0x00000080,
  kPixelGenericAccelerated = 0x00001000,
};
enum PixelType : std::uint8_t { kPixelTypeRgba = 0, kPixelTypeColorIndex = 1 };

struct PixelFormatInfo {
  std::uint32_t flags = 0;
  std::uint8_t pixelType = kPixelTypeRgba;
  std::uint8_t colorBits = 0;
  std::uint8_t redBits = 0;
  std::uint8_t redShift = 0;
  std::uint8_t greenBits = 0;
  std::uint8_t greenShift = 0;
  std::uint8_t blueBits = 0;
  std::uint8_t blueShift = 0;
  std::uint8_t depthBits = 0;
};

// Double-buffered RGBA formats that draw OpenGL into a window.
bool isCandidateFormat(const PixelFormatInfo& format);
// Hardware over accelerated generic over plain generic, then depth precision
// (weight 2) over colour depth, colours above 16 bits costing half their excess.
int pixelFormatScore(const PixelFormatInfo& format);

// Describes format number index (from 1); false once past the last format.
using PixelFormatDescriber = std::function<bool(int index, PixelFormatInfo& format)>;
// The number of the first candidate with the strictly highest score, or 0 when no
// format qualifies and the system should choose.
int pickPixelFormat(const PixelFormatDescriber& describe);

bool needsPalette(const PixelFormatInfo& format);

// PC_NOCOLLAPSE: the entry gets a slot of its own in the system palette.
inline constexpr std::uint8_t kPaletteNoCollapse = 0x04;
struct PaletteEntry {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t flags = 0;
};

// 2^colour bits, at most 256.
int paletteEntryCount(const PixelFormatInfo& format);
// The logical palette for a format, starting from the system palette's entries
// (as many as paletteEntryCount; missing ones count as black). RGBA formats get
// the evenly spread levels of each channel; colour-index formats keep the system
// colours but for black, red, green and blue in entries 0 to 3.
std::vector<PaletteEntry> buildPalette(const PixelFormatInfo& format, const std::vector<PaletteEntry>& systemEntries);

}  // namespace skid
