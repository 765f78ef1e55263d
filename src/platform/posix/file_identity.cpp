// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/file_identity.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/posix/write_target.h"

namespace skid::platform {
namespace {

FileIdentity identityOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), {}, S_ISCHR(info.st_mode)};
}

// A file not made yet: the nearest folder above it that is there, as the kernel
// finds it, and the rest of the names. The path is taken apart from its end and
// never read as text: "link/.." is wherever the kernel says it is, not ".". A
// name that is not there followed by "." or ".." names nothing the kernel would
// make, and nothing is said about it.
std::optional<FileIdentity> futureFile(const std::string& path) {
  std::string folder = path;
  std::string below;
  // Bounded by the path's length: every pass takes one name off.
  while (!folder.empty()) {
    const std::size_t slash = folder.find_last_of('/');
    const std::string name = slash == std::string::npos ? folder : folder.substr(slash + 1);
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
    if (name.empty()) continue;  // "out/" is "out", "a//b" is "a/b"
    if (name == "." || name == "..") return std::nullopt;
    below = below.empty() ? name : name + "/" + below;
    const std::string above = folder.empty() ? (slash == std::string::npos ? "." : "/") : folder;
    struct stat info {};
    if (::stat(above.c_str(), &info) == 0) {
      FileIdentity identity = identityOf(info);
      identity.below = below;
      identity.sink = false;
      return identity;
    }
    if (errno != ENOENT) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FileIdentity> fileIdentity(const std::string& path) {
  struct stat info {};
  const WriteTarget target = findWriteTarget(path);
  if (target.kind == WriteTarget::Kind::Descriptor)
    return ::fstat(target.descriptor, &info) == 0 ? std::optional(identityOf(info)) : std::nullopt;
  if (::stat(path.c_str(), &info) == 0) return identityOf(info);
  if (errno != ENOENT) return std::nullopt;
  // A dangling link: the file it would make.
  return futureFile(target.kind == WriteTarget::Kind::Replace ? target.path : path);
}

}  // namespace skid::platform
