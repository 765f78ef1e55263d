// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Numbers as the data files store them: little-endian whatever the host, and
// assembled byte by byte so that no alignment or host order leaks in.
#pragma once
#include <bit>
#include <cstdint>

namespace skid {

constexpr std::uint16_t loadU16(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

constexpr std::uint32_t loadU32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

constexpr std::int32_t loadI32(const std::uint8_t* bytes) { return static_cast<std::int32_t>(loadU32(bytes)); }

constexpr float loadF32(const std::uint8_t* bytes) { return std::bit_cast<float>(loadU32(bytes)); }

constexpr void storeU32(std::uint8_t* bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Walks a record already read into memory, field after field.
class ByteCursor {
 public:
  explicit ByteCursor(const std::uint8_t* bytes) : next_(bytes) {}

  std::uint8_t u8() { return *next_++; }
  std::int8_t i8() { return static_cast<std::int8_t>(*next_++); }
  std::uint16_t u16() { return take(loadU16(next_), 2); }
  std::int32_t i32() { return take(loadI32(next_), 4); }
  float f32() { return take(loadF32(next_), 4); }
  void floats(float* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = f32();
  }
  void bytes(void* out, int count) {
    auto* target = static_cast<std::uint8_t*>(out);
    for (int i = 0; i < count; ++i) target[i] = *next_++;
  }

 private:
  template <class T>
  T take(T value, int size) {
    next_ += size;
    return value;
  }
  const std::uint8_t* next_;
};

}  // namespace skid
