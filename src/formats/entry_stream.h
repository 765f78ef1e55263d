// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Reads one pack entry in place from a stream that a pack reader positioned at
// its first byte. Every read stays inside the entry and inside the bytes the
// stream really holds, so a damaged or hostile entry fails cleanly instead of
// reading its neighbours or making the caller allocate what the file cannot hold.
#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <vector>

namespace skid {

class EntryStream {
 public:
  // entrySize is the size the pack table gives; the bytes left in the stream
  // bound it further. A stream whose position cannot be measured has nothing left.
  EntryStream(std::istream& stream, std::uint64_t entrySize);

  // False when fewer than count bytes are left (then nothing is read) or when
  // the stream fails.
  bool read(void* destination, std::size_t count);
  bool readU8(std::uint8_t& value) { return read(&value, 1); }
  bool readU16(std::uint16_t& value);
  bool readI32(std::int32_t& value);

  std::uint64_t remaining() const { return remaining_; }
  // Whether count records of recordSize bytes each can still follow.
  bool holds(std::uint64_t count, std::uint64_t recordSize) const {
    return recordSize == 0 || count <= remaining_ / recordSize;
  }

 private:
  std::istream& stream_;
  std::uint64_t remaining_;
};

// Sizes a byte buffer from a file's numbers; false instead of an exception when
// the memory is not there.
bool tryResize(std::vector<std::uint8_t>& buffer, std::size_t size);
bool tryReserve(std::vector<std::uint8_t>& buffer, std::size_t size);

}  // namespace skid
