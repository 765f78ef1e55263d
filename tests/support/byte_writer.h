// Builds binary test files byte by byte, little-endian whatever the host.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skid::testing {

// Overwrites four bytes of a file image already built.
inline void patchU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

class ByteWriter {
 public:
  ByteWriter& u8(std::uint32_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    return *this;
  }
  ByteWriter& i8(std::int32_t value) { return u8(static_cast<std::uint8_t>(value)); }
  ByteWriter& u16(std::uint32_t value) { return u8(value).u8(value >> 8); }
  ByteWriter& u32(std::uint32_t value) { return u16(value).u16(value >> 16); }
  ByteWriter& i32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }
  ByteWriter& f32(float value) { return u32(std::bit_cast<std::uint32_t>(value)); }
  ByteWriter& bytes(const std::vector<std::uint8_t>& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
  }
  ByteWriter& zeros(std::size_t count) {
    bytes_.insert(bytes_.end(), count, 0);
    return *this;
  }
  // A fixed-size text field, cut to the field and padded with zero bytes.
  ByteWriter& text(std::string_view value, std::size_t fieldSize) {
    for (std::size_t i = 0; i < fieldSize; ++i) u8(i < value.size() ? value[i] : 0);
    return *this;
  }
  void patchU32(std::size_t offset, std::uint32_t value) { testing::patchU32(bytes_, offset, value); }

  std::size_t size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& data() const { return bytes_; }
  std::string str() const { return std::string(bytes_.begin(), bytes_.end()); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace skid::testing
