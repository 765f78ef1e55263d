#include <cstring>
#include <fstream>

#include "commands.h"

namespace skid::tools {

PackKind packKindOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char head[44] = {};
  file.read(head, sizeof head);
  const std::streamsize got = file.gcount();
  if (got >= 44 && std::memcmp(head + 40, "CARS", 4) == 0) return PackKind::Car;
  if (got >= 4 && std::memcmp(head, "MRWF", 4) == 0) return PackKind::Sky;
  return PackKind::Unknown;
}

}  // namespace skid::tools
