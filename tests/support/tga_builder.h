// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Small TGA files built in memory.
#pragma once
#include <cstdint>
#include <vector>

#include "core/little_endian_writer.h"

namespace skid::testing {

inline constexpr std::uint8_t kTgaUncompressed = 2;
inline constexpr std::uint8_t kTgaRunLength = 10;

// The 18-byte header with no colour map and origin (0, 0) unless idLength says
// an image ID follows. The descriptor's bits 4 and 5 name the corner the first
// stored pixel belongs to.
inline LittleEndianWriter tgaHeader(std::uint8_t type, std::uint16_t width, std::uint16_t height,
                                    std::uint8_t bitsPerPixel, std::uint8_t idLength = 0, std::uint8_t descriptor = 0) {
  LittleEndianWriter out;
  out.u8(idLength).u8(0).u8(type).zeros(9).u16(width).u16(height).u8(bitsPerPixel).u8(descriptor);
  return out;
}

// An uncompressed image whose pixels are given as stored: B, G, R[, A].
inline std::vector<std::uint8_t> uncompressedTga(std::uint16_t width, std::uint16_t height, std::uint8_t bitsPerPixel,
                                                 const std::vector<std::uint8_t>& storedPixels) {
  return tgaHeader(kTgaUncompressed, width, height, bitsPerPixel).bytes(storedPixels).data();
}

}  // namespace skid::testing
