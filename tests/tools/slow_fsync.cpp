// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Preloaded by a test to make every sync as slow as a busy disk's: fsync and
// fdatasync wait SKID_SLOW_FSYNC_MS milliseconds (default 500) before syncing.
#include <dlfcn.h>
#include <time.h>

#include <cstdlib>

namespace {

void waitAsADiskWould() {
  const char* setting = std::getenv("SKID_SLOW_FSYNC_MS");
  const long milliseconds = setting != nullptr ? std::strtol(setting, nullptr, 10) : 500;
  timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (::nanosleep(&pause, &pause) != 0) {
  }
}

template <typename Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  waitAsADiskWould();
  static const auto next = real<int (*)(int)>("fsync");
  return next(fd);
}

extern "C" int fdatasync(int fd) {
  waitAsADiskWould();
  static const auto next = real<int (*)(int)>("fdatasync");
  return next(fd);
}
