// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/entry_stream.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "core/little_endian.h"

namespace skid {
namespace {

std::uint64_t bytesLeftIn(std::istream& stream) {
  const std::istream::pos_type here = stream.tellg();
  if (here == std::istream::pos_type(-1)) return 0;
  stream.seekg(0, std::ios::end);
  const std::istream::pos_type end = stream.tellg();
  stream.seekg(here);
  if (end == std::istream::pos_type(-1) || !stream || end < here) return 0;
  return static_cast<std::uint64_t>(end - here);
}

template <class Allocation>
bool withoutThrowing(Allocation allocate) {
  try {
    allocate();
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

}  // namespace

EntryStream::EntryStream(std::istream& stream, std::uint64_t entrySize)
    : stream_(stream), remaining_(std::min(entrySize, bytesLeftIn(stream))) {}

bool EntryStream::read(void* destination, std::size_t count) {
  if (count > remaining_) return false;
  stream_.read(static_cast<char*>(destination), static_cast<std::streamsize>(count));
  if (!stream_) return false;
  remaining_ -= count;
  return true;
}

bool EntryStream::readU16(std::uint16_t& value) {
  std::uint8_t bytes[2];
  if (!read(bytes, sizeof bytes)) return false;
  value = loadU16(bytes);
  return true;
}

bool EntryStream::readI32(std::int32_t& value) {
  std::uint8_t bytes[4];
  if (!read(bytes, sizeof bytes)) return false;
  value = loadI32(bytes);
  return true;
}

bool tryResize(std::vector<std::uint8_t>& buffer, std::size_t size) {
  return withoutThrowing([&] { buffer.resize(size); });
}

bool tryReserve(std::vector<std::uint8_t>& buffer, std::size_t size) {
  return withoutThrowing([&] { buffer.reserve(size); });
}

}  // namespace skid
