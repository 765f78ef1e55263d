// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Preloaded by a test to make every sync as slow as a busy disk's: fsync and
// fdatasync wait SKID_SLOW_FSYNC_MS milliseconds (default 500) before syncing.
// With SKID_SLOW_FSYNC_MARK set, the file it names is made as a wait begins,
// so that a test can act at a known point of a save: its file written, not yet
// renamed into place.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <time.h>

#include <cstdlib>

namespace {

void waitAsADiskWould() {
  if (const char* mark = std::getenv("SKID_SLOW_FSYNC_MARK"); mark != nullptr && mark[0] != '\0') {
    const int fd = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  }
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
