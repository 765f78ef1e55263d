// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/pack_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "formats/entry_stream.h"
#include "core/little_endian.h"
#include "formats/regular_file.h"

namespace skid {

// Opens pack files, checks them against their real length and keeps the entry table in memory, so
// that single entries can be sought or read. Both open methods take the same path:
// openAndReadHeader fills a raw buffer and fileLength_, the open method decodes the fields from
// fixed offsets, then acceptHeader and loadTable run in that order, both measuring against
// fileLength_. The stream is shared by all entry access and carries its error state along: once a
// read has failed, later seeks fail too until openAndReadHeader clears it.
bool PackFile::openAndReadHeader(const std::string& path, std::span<std::uint8_t> headerBytes) {
  close();
  // Closing leaves the error bits set, such as the failbit of a sky pack with a short table, so
  // they are cleared separately.
  stream_.clear();
  if (!isRegularFile(path)) return false;
  stream_.open(path, std::ios::binary);
  if (!stream_) return false;

  stream_.seekg(0, std::ios::end);
  const std::ifstream::pos_type end = stream_.tellg();
  // The header records the length in 32 bits; a longer file cannot be a pack.
  if (end == std::ifstream::pos_type(-1) || static_cast<std::uint64_t>(end) > std::numeric_limits<std::uint32_t>::max())
    return false;
  fileLength_ = static_cast<std::uint32_t>(end);
  stream_.seekg(0, std::ios::beg);

  stream_.read(reinterpret_cast<char*>(headerBytes.data()), static_cast<std::streamsize>(headerBytes.size()));
  // False when the file is shorter than the header, since a short read sets failbit.
  return static_cast<bool>(stream_);
}

bool PackFile::acceptHeader(const char (&magic)[4], const char* expectedMagic, std::uint32_t lengthCheck) {
  // For a file of 1000 bytes (0x000003E8) the stored check must be 0xFFFFFC17. The magic has no
  // terminator, so exactly its four bytes are compared.
  if (std::memcmp(magic, expectedMagic, sizeof magic) != 0 || lengthCheck != ~fileLength_) {
    stream_.close();
    return false;
  }
  return true;
}

bool PackFile::loadTable(std::uint32_t tableOffset, std::uint32_t count, std::size_t recordSize, TableTail tail) {
  // An offset beyond the end counts as zero bytes available; the plain unsigned subtraction would
  // wrap to a huge number.
  const std::uint64_t available = tableOffset <= fileLength_ ? fileLength_ - tableOffset : 0;
  // With 1000 bytes in the file, a table at 900 and 28-byte records, 100 bytes hold 3 whole
  // records. A count of 5 is then refused, or cut to 3 under FailEntries.
  const std::uint64_t whole = available / recordSize;
  if (count > whole && tail == TableTail::Refuse) {
    stream_.close();
    return false;
  }
  const std::size_t readable = static_cast<std::size_t>(std::min<std::uint64_t>(count, whole));

  std::vector<std::uint8_t> table;
  if (!tryResize(table, readable * recordSize)) {
    stream_.close();
    return false;
  }
  stream_.seekg(tableOffset, std::ios::beg);
  stream_.read(reinterpret_cast<char*>(table.data()), static_cast<std::streamsize>(table.size()));
  if (!stream_) {
    stream_.close();
    return false;
  }

  entries_.resize(readable);
  for (std::size_t i = 0; i < readable; ++i) {
    // Steps by the stored record size but decodes only the first 16 bytes, so the last 12 of a sky
    // record are skipped.
    const std::uint8_t* record = table.data() + i * recordSize;
    entries_[i] = {loadU32(record), loadU32(record + 4), loadU32(record + 8), loadU32(record + 12)};
  }
  // What reading the missing records would have done to the stream.
  if (readable < count) stream_.setstate(std::ios::failbit);
  return true;
}

bool PackFile::validIndex(std::int32_t index) const { return stream_.is_open() && index >= 0 && index < entryCount(); }

bool PackFile::seekToEntry(std::int32_t index) {
  if (!validIndex(index)) return false;
  // seekg does nothing while failbit is set, so an earlier failure still shows in the result
  // below.
  stream_.seekg(entries_[static_cast<std::size_t>(index)].offset, std::ios::beg);
  return static_cast<bool>(stream_);
}

bool PackFile::readEntry(std::int32_t index, std::vector<std::uint8_t>& block) {
  block.clear();
  if (!seekToEntry(index)) return false;
  // The range test below subtracts instead of adding, because offset + size can wrap: 16 +
  // 0xFFFFFFF0 is 0 in 32 bits and would seem to fit.
  const PackEntry& entry = entries_[static_cast<std::size_t>(index)];
  // An entry reaching past the end of the file cannot be read whole: refuse it
  // before allocating what its size claims.
  if (entry.offset > fileLength_ || entry.size > fileLength_ - entry.offset) return false;
  if (!tryResize(block, entry.size)) return false;
  stream_.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
  if (!stream_) {
    block.clear();
    return false;
  }
  return true;
}

void PackFile::close() {
  entries_.clear();
  entries_.shrink_to_fit();
  // Closing a stream that is not open would set failbit, hence the test.
  if (stream_.is_open()) stream_.close();
}

bool CarPackReader::open(const std::string& path) {
  header_ = {};
  std::array<std::uint8_t, kCarPackHeaderSize> bytes{};
  if (!openAndReadHeader(path, bytes)) return false;

  std::memcpy(header_.name, bytes.data(), sizeof header_.name);
  // Fields are picked by stored offset because the file has gaps that the struct lacks: bytes 44
  // to 47, 74 to 75 and 80 to 99 are not read.
  std::memcpy(header_.magic, bytes.data() + 40, sizeof header_.magic);
  header_.flags = loadU32(bytes.data() + 48);
  header_.entryCount = loadU32(bytes.data() + 52);
  header_.lengthCheck = loadU32(bytes.data() + 56);
  header_.tableOffset = loadU32(bytes.data() + 60);
  header_.scalePercent = loadU32(bytes.data() + 64);
  header_.maxThrottle = loadI32(bytes.data() + 68);
  header_.steerRate = bytes[72];
  header_.maxSteer = bytes[73];
  header_.mass = loadI32(bytes.data() + 76);

  // The table is loaded only once the header is accepted. The header fields stay filled in when
  // either step fails, so they count only after a true result.
  return acceptHeader(header_.magic, "CARS", header_.lengthCheck) &&
         loadTable(header_.tableOffset, header_.entryCount, kCarPackRecordSize, TableTail::Refuse);
}

std::string CarPackReader::displayName() const {
  const char* end = std::find(std::begin(header_.name), std::end(header_.name), '\0');
  return std::string(header_.name, end);
}

bool SkyPackReader::open(const std::string& path) {
  header_ = {};
  std::array<std::uint8_t, kSkyPackHeaderSize> bytes{};
  if (!openAndReadHeader(path, bytes)) return false;

  std::memcpy(header_.magic, bytes.data(), sizeof header_.magic);
  header_.entryCount = loadU32(bytes.data() + 12);
  header_.lengthCheck = loadU32(bytes.data() + 16);
  header_.tableOffset = loadU32(bytes.data() + 20);

  return acceptHeader(header_.magic, "MRWF", header_.lengthCheck) &&
         loadTable(header_.tableOffset, header_.entryCount, kSkyPackRecordSize, TableTail::FailEntries);
}

}  // namespace skid
