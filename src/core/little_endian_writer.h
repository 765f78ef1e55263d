// Appends numbers to a byte buffer in little-endian order, whatever the host's
// order: every file the project writes (packs, models, images) stores them so.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace skid {

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void u8(std::uint8_t v) { out_.push_back(v); }
  void s8(std::int8_t v) { out_.push_back(static_cast<std::uint8_t>(v)); }
  void u16(std::uint16_t v) {
    u8(static_cast<std::uint8_t>(v & 0xffu));
    u8(static_cast<std::uint8_t>(v >> 8));
  }
  void u32(std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) u8(static_cast<std::uint8_t>((v >> shift) & 0xffu));
  }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void f32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    u32(bits);
  }
  void bytes(const void* data, std::size_t count) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    out_.insert(out_.end(), p, p + count);
  }
  // A text field of exactly width bytes: the text, then zero bytes up to width.
  // Longer text is cut at width.
  void fixedText(std::string_view text, std::size_t width) {
    const std::size_t used = text.size() < width ? text.size() : width;
    bytes(text.data(), used);
    zeros(width - used);
  }
  void zeros(std::size_t count) { out_.insert(out_.end(), count, 0); }

  std::size_t size() const { return out_.size(); }
  // Overwrites four bytes already written at offset.
  void patchU32(std::size_t offset, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out_[offset + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xffu);
  }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace skid
