// Builds car packs and sky packs in memory: header, entry table right after it,
// then the entries' bytes, with lengthCheck matching the result.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/byte_writer.h"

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

inline void appendTableAndData(ByteWriter& out, const std::vector<PackEntryBytes>& entries,
                               std::size_t recordSize) {
  std::uint32_t offset = static_cast<std::uint32_t>(out.size() + entries.size() * recordSize);
  for (const PackEntryBytes& entry : entries) {
    out.u32(static_cast<std::uint32_t>(entry.data.size())).u32(offset).u32(entry.kind).u32(entry.alphaMode);
    out.zeros(recordSize - 16);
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
  ByteWriter out;
  out.text(layout.name, 40).text("CARS", 4).zeros(4);
  out.u32(layout.flags).u32(static_cast<std::uint32_t>(layout.entries.size())).u32(0).u32(100);
  out.u32(layout.scalePercent).i32(layout.maxThrottle).u8(layout.steerRate).u8(layout.maxSteer).zeros(2);
  out.i32(layout.mass).zeros(20);
  detail::appendTableAndData(out, layout.entries, 16);
  out.patchU32(kCarLengthCheckAt, ~static_cast<std::uint32_t>(out.size()));
  return out.data();
}

inline std::vector<std::uint8_t> buildSkyPack(const std::vector<PackEntryBytes>& entries) {
  ByteWriter out;
  out.text("MRWF", 4).zeros(8).u32(static_cast<std::uint32_t>(entries.size())).u32(0).u32(24);
  detail::appendTableAndData(out, entries, 28);
  out.patchU32(kSkyLengthCheckAt, ~static_cast<std::uint32_t>(out.size()));
  return out.data();
}

}  // namespace skid::testing
