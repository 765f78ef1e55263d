// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Builds a file image byte by byte, numbers little-endian whatever the host's
// order: every file the project writes (packs, models, images) stores them so,
// and the tests build their hostile files with the same writer.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/little_endian.h"

namespace skid {

// Overwrites four bytes of a file image already built.
inline void patchU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  storeU32(bytes.data() + offset, value);
}

class LittleEndianWriter {
 public:
  LittleEndianWriter& u8(std::uint8_t v) {
    bytes_.push_back(v);
    return *this;
  }
  LittleEndianWriter& i8(std::int8_t v) { return u8(static_cast<std::uint8_t>(v)); }
  LittleEndianWriter& u16(std::uint16_t v) {
    return u8(static_cast<std::uint8_t>(v & 0xffu)).u8(static_cast<std::uint8_t>(v >> 8));
  }
  LittleEndianWriter& u32(std::uint32_t v) {
    return u16(static_cast<std::uint16_t>(v & 0xffffu)).u16(static_cast<std::uint16_t>(v >> 16));
  }
  LittleEndianWriter& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
  LittleEndianWriter& f32(float v) { return u32(std::bit_cast<std::uint32_t>(v)); }
  LittleEndianWriter& bytes(const void* data, std::size_t count) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + count);
    return *this;
  }
  LittleEndianWriter& bytes(std::span<const std::uint8_t> more) { return bytes(more.data(), more.size()); }
  // A text field of exactly width bytes: the text, then zero bytes up to width.
  // Longer text is cut at width.
  LittleEndianWriter& fixedText(std::string_view text, std::size_t width) {
    const std::size_t used = text.size() < width ? text.size() : width;
    return bytes(text.data(), used).zeros(width - used);
  }
  LittleEndianWriter& zeros(std::size_t count) {
    bytes_.insert(bytes_.end(), count, 0);
    return *this;
  }
  void reserve(std::size_t count) { bytes_.reserve(count); }
  void patchU32(std::size_t offset, std::uint32_t v) { skid::patchU32(bytes_, offset, v); }

  std::size_t size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& data() const& { return bytes_; }
  std::vector<std::uint8_t> data() && { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace skid
