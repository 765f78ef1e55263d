// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/file_stamp.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace skid::platform {

FileStamp stampOf(const struct stat& info) {
  return {true,
          static_cast<std::uint64_t>(info.st_dev),
          static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec),
          static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

FileStamp stampAt(int folder, const std::string& name) {
  struct stat info {};
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
  return stampOf(info);
}

bool readWholeFileStamped(const std::string& path, std::string& text, std::int64_t largestSize, FileStamp& stamp) {
  stamp = {};
  text.clear();
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  stamp.exists = true;
  if (!S_ISREG(info.st_mode) || info.st_size > largestSize) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= largestSize;
  if (ok) stamp = stampOf(info);
  char buffer[65536];
  // Bounded by largestSize: a file that grows past it is refused.
  while (ok) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
    ok = static_cast<std::int64_t>(text.size()) <= largestSize;
  }
  ::close(fd);
  return ok;
}

}  // namespace skid::platform
