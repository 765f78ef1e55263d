// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <cstring>
#include <fstream>

#include "commands.h"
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

}  // namespace skid::tools
