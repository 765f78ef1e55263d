// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Builds car packs and sky packs in memory: header, entry table right after it,
// then the entries' bytes, with lengthCheck matching the result.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/little_endian_writer.h"
#include "formats/pack_reader.h"

namespace skid::testing {

struct PackEntryBytes {
  std::vector<std::uint8_t> data;
  std::uint32_t kind = 0;
  std::uint32_t alphaMode = 0;
};

struct CarPackLayout {
  std::string name = "Test car";
  std::uint32_t flags = 0;
  std::uint32_t scalePercent = 100;
  std::int32_t maxThrottle = 0;
  std::uint8_t steerRate = 0;
  std::uint8_t maxSteer = 0;
  std::int32_t mass = 0;
  std::vector<PackEntryBytes> entries;
};

namespace detail {

inline void appendTableAndData(LittleEndianWriter& out, const std::vector<PackEntryBytes>& entries,
                               std::size_t recordSize) {
  std::uint32_t offset = static_cast<std::uint32_t>(out.size() + entries.size() * recordSize);
  for (const PackEntryBytes& entry : entries) {
    out.u32(static_cast<std::uint32_t>(entry.data.size())).u32(offset).u32(entry.kind).u32(entry.alphaMode);
    out.zeros(recordSize - kPackEntryFieldsSize);
    offset += static_cast<std::uint32_t>(entry.data.size());
  }
  for (const PackEntryBytes& entry : entries) out.bytes(entry.data);
}

}  // namespace detail

// Offsets of the header fields a test may want to damage.
inline constexpr std::size_t kCarEntryCountAt = 52;
inline constexpr std::size_t kCarLengthCheckAt = 56;
inline constexpr std::size_t kCarTableOffsetAt = 60;
inline constexpr std::size_t kSkyEntryCountAt = 12;
inline constexpr std::size_t kSkyLengthCheckAt = 16;
inline constexpr std::size_t kSkyTableOffsetAt = 20;

inline std::vector<std::uint8_t> buildCarPack(const CarPackLayout& layout) {
  LittleEndianWriter out;
  out.fixedText(layout.name, kCarNameSize).fixedText("CARS", 4).zeros(4);
  out.u32(layout.flags).u32(static_cast<std::uint32_t>(layout.entries.size())).u32(0).u32(kCarPackHeaderSize);
  out.u32(layout.scalePercent).i32(layout.maxThrottle).u8(layout.steerRate).u8(layout.maxSteer).zeros(2);
  out.i32(layout.mass).zeros(20);
  detail::appendTableAndData(out, layout.entries, kCarPackRecordSize);
  out.patchU32(kCarLengthCheckAt, ~static_cast<std::uint32_t>(out.size()));
  return std::move(out).data();
}

inline std::vector<std::uint8_t> buildSkyPack(const std::vector<PackEntryBytes>& entries) {
  LittleEndianWriter out;
  out.fixedText("MRWF", 4).zeros(8).u32(static_cast<std::uint32_t>(entries.size())).u32(0).u32(kSkyPackHeaderSize);
  detail::appendTableAndData(out, entries, kSkyPackRecordSize);
  out.patchU32(kSkyLengthCheckAt, ~static_cast<std::uint32_t>(out.size()));
  return std::move(out).data();
}

}  // namespace skid::testing
