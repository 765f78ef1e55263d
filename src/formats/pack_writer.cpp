// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/pack_writer.h"

#include <fstream>
#include <limits>
#include <utility>

#include "core/little_endian_writer.h"

namespace skid {

namespace {

// The file length must fit the 32-bit length check and every offset.
std::string sizeProblem(std::size_t headerSize, std::size_t recordSize, const std::vector<PackItem>& items) {
  // Summed in 64 bits so that a total past the 32-bit range is seen here instead of wrapping to a
  // small one.
  std::uint64_t total = headerSize + recordSize * items.size();
  for (const PackItem& item : items) total += item.bytes.size();
  if (total > std::numeric_limits<std::uint32_t>::max()) return "the pack would be larger than 4 GiB";
  return {};
}

// Lays out header (written by the caller's writeHeader), table and entries; the
// table follows the header and the entries follow the table, in item order.
template <typename WriteHeader>
std::vector<std::uint8_t> layOut(std::size_t headerSize, std::size_t recordSize, const std::vector<PackItem>& items,
                                 WriteHeader writeHeader) {
  LittleEndianWriter out;
  // The length is needed before the first byte is written, because the header at the front holds
  // its complement. Both callers have run sizeProblem through their problem function, so the
  // 32-bit casts below lose nothing.
  std::size_t total = headerSize + recordSize * items.size();
  for (const PackItem& item : items) total += item.bytes.size();
  out.reserve(total);

  const auto fileLength = static_cast<std::uint32_t>(total);
  const auto tableOffset = static_cast<std::uint32_t>(headerSize);
  writeHeader(out, static_cast<std::uint32_t>(items.size()), ~fileLength, tableOffset);

  // Two car pack items of 500 and 300 bytes give a table of 32 bytes after the 100-byte header:
  // the entries start at 132 and 632, and the file is 932 bytes long.
  std::uint32_t offset = static_cast<std::uint32_t>(headerSize + recordSize * items.size());
  for (const PackItem& item : items) {
    out.u32(static_cast<std::uint32_t>(item.bytes.size()));
    out.u32(offset);
    out.u32(item.kind);
    out.u32(item.alphaMode);
    // Adds nothing to a 16-byte car record and 12 zero bytes to a 28-byte sky record.
    out.zeros(recordSize - kPackEntryFieldsSize);
    offset += static_cast<std::uint32_t>(item.bytes.size());
  }
  // This pass must keep the order of the loop above, since the offsets were added up in that
  // order.
  for (const PackItem& item : items) out.bytes(item.bytes);
  return std::move(out).data();
}

}  // namespace

std::string carPackProblem(const CarPackInfo& info, const std::vector<PackItem>& items) {
  if (info.name.empty()) return "the car type has no name";
  if (info.name.size() > kMaxCarNameLength) return "the name \"" + info.name + "\" is longer than 39 characters";
  // CarPackReader::displayName stops at the first zero byte, so such a name would read back
  // shortened.
  if (info.name.find('\0') != std::string::npos) return "the name holds a zero byte";
  // Tested before the paint job rule, so an empty list is reported as lacking its model. Item 0 is
  // the model, which is why a paint job takes a second item.
  if (items.empty()) return "a car pack needs a model";
  if (items.size() < 2) return "a car pack needs at least one paint job";
  return sizeProblem(kCarPackHeaderSize, kCarPackRecordSize, items);
}

std::string skyPackProblem(const std::vector<PackItem>& items) {
  if (items.empty()) return "a sky pack needs a model";
  return sizeProblem(kSkyPackHeaderSize, kSkyPackRecordSize, items);
}

std::vector<std::uint8_t> buildCarPack(const CarPackInfo& info, const std::vector<PackItem>& items) {
  if (!carPackProblem(info, items).empty()) return {};
  return layOut(kCarPackHeaderSize, kCarPackRecordSize, items,
                [&](LittleEndianWriter& out, std::uint32_t count, std::uint32_t lengthCheck, std::uint32_t table) {
                  out.fixedText(info.name, kCarNameSize);
                  out.bytes("CARS", 4);
                  out.zeros(4);
                  out.u32(info.flags);
                  out.u32(count);
                  out.u32(lengthCheck);
                  out.u32(table);
                  out.u32(info.scalePercent);
                  out.i32(info.maxThrottle);
                  out.u8(info.steerRate);
                  out.u8(info.maxSteer);
                  out.zeros(2);
                  out.i32(info.mass);
                  out.bytes(kPackWriterMark.data(), kPackWriterMark.size());
                  out.zeros(20 - kPackWriterMark.size());
                });
}

std::vector<std::uint8_t> buildSkyPack(const std::vector<PackItem>& items) {
  if (!skyPackProblem(items).empty()) return {};
  return layOut(kSkyPackHeaderSize, kSkyPackRecordSize, items,
                [](LittleEndianWriter& out, std::uint32_t count, std::uint32_t lengthCheck, std::uint32_t table) {
                  out.bytes("MRWF", 4);
                  out.bytes(kPackWriterMark.data(), kPackWriterMark.size());
                  out.u32(count);
                  out.u32(lengthCheck);
                  out.u32(table);
                });
}

bool isPackWeWrote(std::string_view start) {
  const auto markAt = [&](std::size_t at) {
    return start.size() >= at + kPackWriterMark.size() && start.substr(at, kPackWriterMark.size()) == kPackWriterMark;
  };
  if (start.size() >= kCarPackHeaderSize && start.substr(kCarNameSize, 4) == "CARS") return markAt(kCarMarkOffset);
  return start.size() >= kSkyPackHeaderSize && start.substr(0, 4) == "MRWF" && markAt(kSkyMarkOffset);
}

bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closed by hand so that an error while flushing the last buffered bytes still reaches the
  // result; the destructor could not report it.
  file.close();
  return !file.fail();
}

namespace {

bool writePack(const std::string& path, const std::string& problem, const std::vector<std::uint8_t>& bytes,
               std::string& error) {
  // Decided before the file is opened: opening truncates it, so an unfit pack leaves an existing
  // file at path as it was.
  if (!problem.empty()) {
    error = problem;
    return false;
  }
  if (!writeFileBytes(path, bytes)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

bool writeCarPack(const std::string& path, const CarPackInfo& info, const std::vector<PackItem>& items,
                  std::string& error) {
  // Both arguments are computed before writePack runs. For an unfit pack buildCarPack gives empty
  // bytes, which are dropped because the problem text is not empty.
  return writePack(path, carPackProblem(info, items), buildCarPack(info, items), error);
}

bool writeSkyPack(const std::string& path, const std::vector<PackItem>& items, std::string& error) {
  return writePack(path, skyPackProblem(items), buildSkyPack(items), error);
}

}  // namespace skid
