// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/write_target.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace skid::platform {
namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::optional<int> number(std::string_view digits) {
  int value = -1;
  const char* end = digits.data() + digits.size();
  const auto [at, problem] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || problem != std::errc{} || at != end || value < 0) return std::nullopt;
  return value;
}

// The descriptor a name stands for: renaming a file over /dev/stdout would replace
// the system's link, and reopening /proc/self/fd/1 would truncate what the shell
// opened for appending, so these are written through the descriptor itself.
std::optional<int> descriptorNamed(std::string_view path) {
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  if (path == "/dev/stdin") return 0;
  const std::string ownProcess = "/proc/" + std::to_string(::getpid()) + "/fd/";
  for (std::string_view folder : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
                                  std::string_view("/proc/thread-self/fd/"), std::string_view(ownProcess)})
    if (startsWith(path, folder)) return number(path.substr(folder.size()));
  return std::nullopt;
}

std::string userName(uid_t uid) {
  const passwd* entry = ::getpwuid(uid);
  if (entry != nullptr && entry->pw_name != nullptr && entry->pw_name[0] != '\0') return entry->pw_name;
  return "uid " + std::to_string(uid);
}

WriteTarget refused(std::string reason) {
  WriteTarget target;
  target.reason = std::move(reason);
  return target;
}

WriteTarget refusedForErrno() { return refused(std::strerror(errno)); }

// A file to replace: the new one must be what the old one was, to its owner.
// name is relative to folder; path is how the user knows it.
WriteTarget regularFile(int folder, const std::string& name, const std::string& path, const struct stat& info) {
  const uid_t caller = ::geteuid();
  if (info.st_uid != caller) {
    const std::string owner = userName(info.st_uid);
    return refused("it is " + owner + "'s file and this runs as " + userName(caller) + "; run it as " + owner +
                   " so that the file stays theirs");
  }
  if ((info.st_mode & 0222) == 0 || ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return refused(std::string("it is read-only, mode ") + mode);
  }
  WriteTarget target;
  target.kind = WriteTarget::Kind::Replace;
  target.path = path;
  target.exists = true;
  target.owner = info.st_uid;
  target.group = info.st_gid;
  target.mode = info.st_mode & 07777;
  target.links = info.st_nlink;
  return target;
}

WriteTarget regularFile(const std::string& path, const struct stat& info) {
  return regularFile(AT_FDCWD, path, path, info);  // a name relative to AT_FDCWD is the whole path
}

std::string inTheWayReason(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return {};
  return S_ISLNK(info.st_mode) ? "it is a link, and a file made here is never written through one"
                               : "it is not a regular file";
}

}  // namespace

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string whatIsInTheWay(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? inTheWayReason(info) : std::string();
}

WriteTarget findTargetIn(int folder, const std::string& folderPath, const std::string& name) {
  const std::string path = folderPath + "/" + name;
  struct stat info {};
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return refusedForErrno();
    WriteTarget target;
    target.kind = WriteTarget::Kind::Replace;
    target.path = path;
    return target;
  }
  if (const std::string reason = inTheWayReason(info); !reason.empty()) return refused("it is in the way: " + reason);
  return regularFile(folder, name, path, info);
}

WriteTarget findNewFileTarget(const std::string& path) {
  const std::string folderPath = folderOf(path);
  const int folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    if (errno != ENOENT) return refusedForErrno();
    WriteTarget target;  // in a folder still to be made
    target.kind = WriteTarget::Kind::Replace;
    target.path = path;
    return target;
  }
  WriteTarget target = findTargetIn(folder, folderPath, path.substr(path.find_last_of('/') + 1));
  ::close(folder);
  return target;
}

std::string foreignFolderProblem(const std::string& path) {
  if (::geteuid() != 0) return {};
  std::string folder = path;
  struct stat info {};
  // Bounded by the path's parts: each pass takes one away.
  while (::stat(folder.c_str(), &info) != 0) {
    if (errno != ENOENT || folder == "/" || folder == ".") return {};
    folder = folderOf(folder);
  }
  if (info.st_uid == 0) return {};
  const std::string owner = userName(info.st_uid);
  return "the folder " + folder + " is " + owner + "'s and this runs as root; run it as " + owner +
         " so that what is made there is theirs";
}

WriteTarget findWriteTarget(const std::string& path) {
  // "-" is standard output as an argument, and a file of that name as a link's target.
  std::string current = path == "-" ? "/dev/stdout" : path;
  for (int links = 0;; ++links) {
    if (const std::optional<int> descriptor = descriptorNamed(current)) {
      if (*descriptor < 0 || ::fcntl(*descriptor, F_GETFD) < 0) return refused(std::strerror(EBADF));
      WriteTarget target;
      target.kind = WriteTarget::Kind::Descriptor;
      target.descriptor = *descriptor;
      return target;
    }
    WriteTarget target;
    target.path = current;
    // Nothing under /proc can be renamed over; what is there is written as it is.
    if (startsWith(current, "/proc/")) {
      target.kind = WriteTarget::Kind::InPlace;
      return target;
    }
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno != ENOENT) return refusedForErrno();
      target.kind = WriteTarget::Kind::Replace;  // a new file, where a dangling link points too
      return target;
    }
    if (S_ISREG(info.st_mode)) return regularFile(current, info);
    if (!S_ISLNK(info.st_mode)) {
      target.kind = WriteTarget::Kind::InPlace;
      return target;
    }
    if (links == kMostLinks) return refused(std::strerror(ELOOP));
    std::string next(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(current.c_str(), next.data(), next.size());
    if (length <= 0) return length < 0 ? refusedForErrno() : refused(std::strerror(ENOENT));
    if (static_cast<std::size_t>(length) >= next.size()) return refused(std::strerror(ENAMETOOLONG));
    next.resize(static_cast<std::size_t>(length));
    current = next.front() == '/' ? next : folderOf(current) + "/" + next;
  }
}

}  // namespace skid::platform
