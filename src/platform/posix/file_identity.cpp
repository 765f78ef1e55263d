// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/file_identity.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/posix/write_target.h"

namespace skid::platform {
namespace {

FileIdentity identityOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), {}, S_ISCHR(info.st_mode)};
}

// A file not made yet: the nearest folder above it that is there, and the rest.
std::optional<FileIdentity> futureFile(const std::string& path) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::absolute(path, error).lexically_normal();
  if (error) return std::nullopt;
  if (!folder.has_filename()) folder = folder.parent_path();  // "out/" is "out"
  std::filesystem::path below;
  // Bounded by the path's parts.
  while (folder.has_relative_path()) {
    below = below.empty() ? folder.filename() : folder.filename() / below;
    folder = folder.parent_path();
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
      FileIdentity identity = identityOf(info);
      identity.below = below.string();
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
