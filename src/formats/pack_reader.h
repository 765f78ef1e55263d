// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Pack files: the container of every car type (".car", magic "CARS") and of the
// detailed sky ("b1.mrw", magic "MRWF"). A fixed header, a table of entries, the
// entries' bytes; little-endian throughout. A reader checks the header, loads the
// table, then either positions its stream at an entry for a decoder that reads
// in place, or reads an entry whole into a block.
#pragma once
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace skid {

struct PackEntry {
  std::uint32_t size, offset, kind, alphaMode;
};

// The kinds of texture entries; entry 0, the model, has no kind that matters.
enum PackEntryKind : std::uint32_t { TgaImage = 1, PictureFile = 3 };

// The stored sizes of the two layouts. The reader, the writer and the tests'
// hand-built packs all take them from here.
inline constexpr std::size_t kCarPackHeaderSize = 100;
inline constexpr std::size_t kCarPackRecordSize = 16;
inline constexpr std::size_t kSkyPackHeaderSize = 24;
inline constexpr std::size_t kSkyPackRecordSize = 28;
// Size, offset, kind and alpha mode open every record; a sky record pads after them.
inline constexpr std::size_t kPackEntryFieldsSize = 16;
inline constexpr std::size_t kCarNameSize = 40;

struct CarPackHeader {
  char name[kCarNameSize];  // display name; not terminated when all 40 bytes are used
  char magic[4];
  std::uint32_t flags, entryCount, lengthCheck, tableOffset, scalePercent;
  std::int32_t maxThrottle;
  std::uint8_t steerRate, maxSteer;
  std::int32_t mass;
};

struct SkyPackHeader {
  char magic[4];
  std::uint32_t entryCount, lengthCheck, tableOffset;
};

// What both kinds of pack share: the stream, the length, the entry table.
class PackFile {
 public:
  PackFile() = default;
  PackFile(const PackFile&) = delete;
  PackFile& operator=(const PackFile&) = delete;
  // Destruction closes: the table and the stream go with their members.

  // Positions the stream at the entry's first byte; true while the stream is good.
  bool seekToEntry(std::int32_t index);
  // Reads the entry's bytes into block; on failure block is left empty.
  bool readEntry(std::int32_t index, std::vector<std::uint8_t>& block);
  void close();

  const std::vector<PackEntry>& entries() const { return entries_; }
  std::int32_t entryCount() const { return static_cast<std::int32_t>(entries_.size()); }
  std::istream& stream() { return stream_; }
  std::uint32_t fileLength() const { return fileLength_; }

 protected:
  ~PackFile() = default;

  // Opens the file, measures it and reads the fixed header into headerBytes.
  bool openAndReadHeader(const std::string& path, std::span<std::uint8_t> headerBytes);
  // Checks the magic and that lengthCheck is the complement of the real length;
  // closes the file when either differs.
  bool acceptHeader(const char (&magic)[4], const char* expectedMagic, std::uint32_t lengthCheck);

  // A car pack refuses a table that does not lie wholly inside the file. The sky
  // pack opens anyway and keeps the records the file holds, with its stream left
  // failed so that every later entry access fails.
  enum class TableTail { Refuse, FailEntries };
  bool loadTable(std::uint32_t tableOffset, std::uint32_t count, std::size_t recordSize, TableTail tail);

 private:
  bool validIndex(std::int32_t index) const;

  std::ifstream stream_;
  std::uint32_t fileLength_ = 0;
  std::vector<PackEntry> entries_;
};

class CarPackReader : public PackFile {
 public:
  bool open(const std::string& path);
  const CarPackHeader& header() const { return header_; }
  // The header name up to its first zero byte, or all 40 bytes when it has none.
  std::string displayName() const;

 private:
  CarPackHeader header_{};
};

class SkyPackReader : public PackFile {
 public:
  bool open(const std::string& path);
  const SkyPackHeader& header() const { return header_; }

 private:
  SkyPackHeader header_{};
};

}  // namespace skid
