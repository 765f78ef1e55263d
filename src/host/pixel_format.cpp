// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/pixel_format.h"

#include <algorithm>

namespace skid {
namespace {

constexpr std::uint32_t kRequiredFlags = kPixelSupportOpenGl | kPixelDrawToWindow | kPixelDoubleBuffer;

// The level of one channel in palette entry index: its bits spread over 0..255.
// A format without bits for a channel (or with a shift past the index) gets 0.
std::uint8_t channelLevel(int index, int bits, int shift) {
  if (bits <= 0 || bits >= 31 || shift >= 31) return 0;
  const int mask = (1 << bits) - 1;
  return static_cast<std::uint8_t>(((index >> shift) & mask) * 255 / mask);
}

}  // namespace

bool isCandidateFormat(const PixelFormatInfo& format) {
  return (format.flags & kRequiredFlags) == kRequiredFlags && format.pixelType == kPixelTypeRgba;
}

int pixelFormatScore(const PixelFormatInfo& format) {
  int score = format.colorBits + 2 * format.depthBits;
  if (format.colorBits > 16) score += (16 - format.colorBits) / 2;
  if (!(format.flags & kPixelGenericFormat))
    score += 2000;
  else if (format.flags & kPixelGenericAccelerated)
    score += 1000;
  return score;
}

int pickPixelFormat(const PixelFormatDescriber& describe) {
  int best = 0;
  int bestScore = 0;
  PixelFormatInfo format;
  for (int index = 1; describe(index, format); ++index) {
    if (!isCandidateFormat(format)) continue;
    const int score = pixelFormatScore(format);
    if (score > bestScore) {
      bestScore = score;
      best = index;
    }
  }
  return best;
}

bool needsPalette(const PixelFormatInfo& format) {
  return (format.flags & kPixelNeedPalette) || format.pixelType == kPixelTypeColorIndex;
}

int paletteEntryCount(const PixelFormatInfo& format) { return format.colorBits >= 8 ? 256 : 1 << format.colorBits; }

std::vector<PaletteEntry> buildPalette(const PixelFormatInfo& format, const std::vector<PaletteEntry>& systemEntries) {
  std::vector<PaletteEntry> entries(static_cast<std::size_t>(paletteEntryCount(format)));
  std::copy_n(systemEntries.begin(), std::min(systemEntries.size(), entries.size()), entries.begin());
  if (format.pixelType == kPixelTypeColorIndex) {
    const PaletteEntry primaries[] = {{0, 0, 0, kPaletteNoCollapse},
                                      {255, 0, 0, kPaletteNoCollapse},
                                      {0, 255, 0, kPaletteNoCollapse},
                                      {0, 0, 255, kPaletteNoCollapse}};
    std::copy_n(primaries, std::min<std::size_t>(4, entries.size()), entries.begin());
    return entries;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int index = static_cast<int>(i);
    entries[i] = {channelLevel(index, format.redBits, format.redShift),
                  channelLevel(index, format.greenBits, format.greenShift),
                  channelLevel(index, format.blueBits, format.blueShift), 0};
  }
  return entries;
}

}  // namespace skid
