// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <cstring>
#include <fstream>

#include "commands.h"
#include "formats/pack_reader.h"
#include "formats/regular_file.h"

namespace skid::tools {

PackKind packKindOf(const std::string& path) {
  if (!isRegularFile(path)) return PackKind::Unknown;
  std::ifstream file(path, std::ios::binary);
  char head[44] = {};
  file.read(head, sizeof head);
  const std::streamsize got = file.gcount();
  if (got >= 44 && std::memcmp(head + 40, "CARS", 4) == 0) return PackKind::Car;
  if (got >= 4 && std::memcmp(head, "MRWF", 4) == 0) return PackKind::Sky;
  return PackKind::Unknown;
}

std::string notAPackReason(const std::string& path) {
  return isRegularFile(path) ? "not a car pack or a sky pack" : "not a regular file";
}

namespace {

std::string entryFault(const PackFile& pack, std::uint32_t claimed, std::int32_t fewest, const char* needs) {
  if (static_cast<std::uint32_t>(pack.entryCount()) < claimed)
    return "its table claims " + std::to_string(claimed) + " entries, but the file holds " +
           (pack.entryCount() == 0 ? std::string("none of them") : "only " + std::to_string(pack.entryCount()));
  if (pack.entryCount() < fewest) return "it has " + std::to_string(pack.entryCount()) + " entries, and " + needs;
  return {};
}

}  // namespace

std::string packFault(const std::string& path, PackKind kind) {
  constexpr const char* kDoesNotOpen = "the pack does not open (damaged, truncated or extended)";
  switch (kind) {
    case PackKind::Car: {
      CarPackReader reader;
      if (!reader.open(path)) return kDoesNotOpen;
      return entryFault(reader, reader.header().entryCount, 2, "a car pack needs its model and a paint job");
    }
    case PackKind::Sky: {
      SkyPackReader reader;
      if (!reader.open(path)) return kDoesNotOpen;
      return entryFault(reader, reader.header().entryCount, 1, "a sky pack needs its model");
    }
    case PackKind::Unknown: break;
  }
  return notAPackReason(path);
}

}  // namespace skid::tools
