// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Preloaded by a test to make one file as slow to read as a far network share:
// every read of a file whose name ends with SKID_SLOW_READ_NAME waits
// SKID_SLOW_READ_MS milliseconds (default 100) and then brings what one read
// brings; how many bytes came is written, one line a read, to the file
// SKID_SLOW_READ_LOG, so the test sees both that the reading began and how far
// it got, without timing anything.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isTheSlowFile(int fd) {
  const char* name = std::getenv("SKID_SLOW_READ_NAME");
  if (name == nullptr || *name == '\0') return false;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t length = ::readlink(link, path, sizeof path - 1);
  if (length <= 0) return false;
  path[length] = '\0';
  const std::size_t nameLength = std::strlen(name);
  return static_cast<std::size_t>(length) >= nameLength && std::strcmp(path + length - nameLength, name) == 0;
}

void waitAsAFarShareWould() {
  const char* setting = std::getenv("SKID_SLOW_READ_MS");
  const long milliseconds = setting != nullptr ? std::strtol(setting, nullptr, 10) : 100;
  timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (::nanosleep(&pause, &pause) != 0) {
  }
}

void tell(ssize_t got) {
  const char* log = std::getenv("SKID_SLOW_READ_LOG");
  if (log == nullptr || *log == '\0') return;
  static const auto open = reinterpret_cast<int (*)(const char*, int, ...)>(::dlsym(RTLD_NEXT, "open"));
  const int out = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (out < 0) return;
  char line[32];
  const int length = std::snprintf(line, sizeof line, "%zd\n", got);
  if (::write(out, line, static_cast<std::size_t>(length)) != length) std::perror("slow_read: the log");
  ::close(out);
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, std::size_t count) {
  static const auto next = reinterpret_cast<ssize_t (*)(int, void*, std::size_t)>(::dlsym(RTLD_NEXT, "read"));
  if (!isTheSlowFile(fd)) return next(fd, buffer, count);
  waitAsAFarShareWould();
  const ssize_t got = next(fd, buffer, count);
  tell(got);
  return got;
}
