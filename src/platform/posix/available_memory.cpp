// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/available_memory.h"

#include <fstream>
#include <string>

namespace skid::platform {

std::int64_t availableMemoryBytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::string name;
  std::int64_t kilobytes = 0;
  std::string unit;
  // A few dozen lines: the loop ends with the file.
  while (meminfo >> name >> kilobytes) {
    std::getline(meminfo, unit);
    if (name == "MemAvailable:") return kilobytes > 0 ? kilobytes * 1024 : 0;
  }
  return 0;
}

}  // namespace skid::platform
