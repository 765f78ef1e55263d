// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/replacing_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>

namespace skid::platform {
namespace {

// The random part mkstemp fills in.
constexpr std::string_view kRandomPart = "XXXXXX";
// A temporary file untouched this long belongs to no running writer: a save takes
// well under a second, even on a disk that syncs slowly.
constexpr std::time_t kAbandonedAfterSeconds = 10 * 60;
// The final name as far as it fits into a file name with the rest.
constexpr std::size_t kLongestNamePart = 200;

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The permissions fopen would give a new file.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string groupName(gid_t gid) {
  const group* entry = ::getgrgid(gid);
  if (entry != nullptr && entry->gr_name != nullptr && entry->gr_name[0] != '\0') return entry->gr_name;
  return "gid " + std::to_string(gid);
}

bool isRandomPart(std::string_view text) {
  if (text.size() != kRandomPart.size()) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::string temporaryPrefix(const std::string& targetPath) {
  return ".skidplane-partial-" + nameOf(targetPath).substr(0, kLongestNamePart) + ".";
}

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::open() {
  discard();
  failure_.clear();
  written_ = false;
  temporary_.clear();
  target_ = findWriteTarget(path_);
  switch (target_.kind) {
    case WriteTarget::Kind::Refused: return refuse(target_.reason);
    case WriteTarget::Kind::Descriptor: {
      // A copy of the descriptor, so that closing the stream leaves the original open.
      const int fd = ::fcntl(target_.descriptor, F_DUPFD_CLOEXEC, 3);
      if (fd < 0) return fail();
      stream_ = ::fdopen(fd, "w");
      if (stream_ == nullptr) ::close(fd);
      return stream_ != nullptr || fail();
    }
    case WriteTarget::Kind::InPlace:
      stream_ = std::fopen(target_.path.c_str(), "we");
      return stream_ != nullptr || fail();
    case WriteTarget::Kind::Replace: break;
  }
  return openTemporary();
}

bool ReplacingFile::openTemporary() {
  temporary_ = folderOf(target_.path) + "/" + temporaryPrefix(target_.path) + std::string(kRandomPart);
  const int fd = ::mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd < 0) {
    temporary_.clear();
    return fail();
  }
  stream_ = ::fdopen(fd, "w");
  if (stream_ == nullptr) {
    ::close(fd);
    return fail();
  }
  if (!target_.exists) return ::fchmod(fd, newFileMode()) == 0 || fail();
  // The new file is made ours; where the old one's group is one we may not give
  // it, replacing would quietly change who may read the settings.
  if (::fchown(fd, static_cast<uid_t>(-1), target_.group) != 0) {
    const std::string reason = std::strerror(errno);
    return refuse("its group " + groupName(target_.group) + " could not be kept (" + reason + ")");
  }
  return ::fchmod(fd, target_.mode) == 0 || fail();
}

bool ReplacingFile::finishWriting() {
  if (stream_ == nullptr) return false;
  if (std::fflush(stream_) != 0 || std::ferror(stream_) != 0) return fail();
  // A pipe or a terminal written in place cannot be synced, and need not be.
  if (!temporary_.empty() && ::fsync(::fileno(stream_)) != 0) return fail();
  std::FILE* stream = stream_;
  stream_ = nullptr;
  if (std::fclose(stream) != 0) return fail();
  return true;
}

bool ReplacingFile::moveIntoPlace() {
  if (stream_ != nullptr) return false;
  if (temporary_.empty()) return true;
  if (::rename(temporary_.c_str(), target_.path.c_str()) != 0) return fail();
  written_ = true;
  return true;
}

bool ReplacingFile::syncFolder() {
  if (temporary_.empty()) return true;
  if (!written_) return false;
  const int fd = ::open(folderOf(target_.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fail();
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced || fail();
}

bool ReplacingFile::fail() { return refuse(std::strerror(errno != 0 ? errno : EIO)); }

bool ReplacingFile::refuse(std::string reason) {
  failure_ = std::move(reason);
  discard();
  return false;
}

void ReplacingFile::discard() {
  const int error = errno;
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporary_.empty() && !written_) ::unlink(temporary_.c_str());
  errno = error;
}

bool replaceFileWith(const std::string& path, const std::string& text, std::string& failure) {
  ReplacingFile file(path);
  if (!file.open()) {
    failure = file.failure();
    return false;
  }
  // A short write leaves the stream's error set, which commit() reports.
  std::fwrite(text.data(), 1, text.size(), file.stream());
  const bool ok = file.commit();
  failure = file.failure();
  return ok;
}

void removeAbandonedTemporaries(const std::string& path) {
  const WriteTarget target = findWriteTarget(path);
  if (target.kind != WriteTarget::Kind::Replace) return;
  const std::string folder = folderOf(target.path) + "/";
  const std::string prefix = temporaryPrefix(target.path);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return;
  const std::time_t now = std::time(nullptr);
  // Bounded by the folder's entries, read once.
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, prefix.size()) != prefix || !isRandomPart(name.substr(prefix.size()))) continue;
    const std::string leftover = folder + std::string(name);
    struct stat info {};
    if (::lstat(leftover.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    if (now - info.st_mtime >= kAbandonedAfterSeconds) ::unlink(leftover.c_str());
  }
}

}  // namespace skid::platform
