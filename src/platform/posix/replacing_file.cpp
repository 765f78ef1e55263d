// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/replacing_file.h"

#include "platform/posix/partial_files.h"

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
#include <utility>

namespace skid::platform {
namespace {

// Every temporary name starts so.
constexpr std::string_view kPartialStart = ".skidplane-partial-";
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

// A temporary name of the shape temporaryPrefix gives, for any final name.
bool isAnyTemporaryName(std::string_view name) {
  const std::size_t dot = name.size() > kRandomPart.size() ? name.size() - kRandomPart.size() - 1 : 0;
  return name.size() > kPartialStart.size() + kRandomPart.size() + 1 &&
         name.substr(0, kPartialStart.size()) == kPartialStart && name[dot] == '.' &&
         isRandomPart(name.substr(dot + 1));
}

// Leftovers in folder whose names isLeftover accepts: only regular files of ours,
// untouched for long enough that no running writer can still own them.
template <typename Accept>
void removeAbandoned(const std::string& folder, Accept isLeftover) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return;
  const std::time_t now = std::time(nullptr);
  // Bounded by the folder's entries, read once.
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (!isLeftover(name)) continue;
    const std::string leftover = folder + "/" + std::string(name);
    struct stat info {};
    if (::lstat(leftover.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    if (now - info.st_mtime >= kAbandonedAfterSeconds) ::unlink(leftover.c_str());
  }
}

}  // namespace

std::string temporaryPrefix(const std::string& targetPath) {
  return std::string(kPartialStart) + nameOf(targetPath).substr(0, kLongestNamePart) + ".";
}

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::open() {
  discard();
  failure_.clear();
  written_ = false;
  temporary_.clear();
  groupNotKept_.clear();
  target_ = links_ == Links::Follow ? findWriteTarget(path_) : findNewFileTarget(path_);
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
  partialHandle_ = rememberPartialFile(temporary_);
  stream_ = ::fdopen(fd, "w");
  if (stream_ == nullptr) {
    ::close(fd);
    return fail();
  }
  if (!target_.exists) return ::fchmod(fd, newFileMode()) == 0 || fail();
  return ::fchmod(fd, modeKeepingGroup(fd)) == 0 || fail();
}

// The new file is made ours, with our group. A file of ours whose group we are
// not in (a root-made file given to the user with chown user) cannot get its
// group back: it keeps ours, with no more rights than others have, so that nobody
// may read what they could not read before.
mode_t ReplacingFile::modeKeepingGroup(int fd) {
  if (::fchown(fd, static_cast<uid_t>(-1), target_.group) == 0) return target_.mode;
  const std::string reason = std::strerror(errno);
  struct stat info {};
  const gid_t group = ::fstat(fd, &info) == 0 ? info.st_gid : ::getegid();
  const mode_t others = target_.mode & 07;
  const mode_t mode = (target_.mode & ~mode_t{070}) | (target_.mode & 070 & (others << 3));
  groupNotKept_ = "now has the group " + groupName(group) + ", as its group " + groupName(target_.group) +
                  " could not be kept (" + reason + ")";
  if (mode != target_.mode) groupNotKept_ += "; that group has no more rights to it than others";
  return mode;
}

void ReplacingFile::sayWhatWasNotKept() const {
  const char* program = program_invocation_short_name;
  if (!groupNotKept_.empty()) std::fprintf(stderr, "%s: %s %s\n", program, target_.path.c_str(), groupNotKept_.c_str());
  if (target_.links > 1)
    std::fprintf(stderr,
                 "%s: %s is a file of its own now: it had %lu hard links, and the other names keep the old "
                 "content\n",
                 program, target_.path.c_str(), static_cast<unsigned long>(target_.links));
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
  forgetPartialFile(std::exchange(partialHandle_, -1));
  sayWhatWasNotKept();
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
  forgetPartialFile(std::exchange(partialHandle_, -1));
  errno = error;
}

bool replaceFileWith(const std::string& path, const std::string& text, std::string& failure,
                     ReplacingFile::Links links) {
  ReplacingFile file(path, links);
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
  const std::string prefix = temporaryPrefix(target.path);
  removeAbandoned(folderOf(target.path), [&prefix](std::string_view name) {
    return name.substr(0, prefix.size()) == prefix && isRandomPart(name.substr(prefix.size()));
  });
}

void removeAbandonedTemporariesIn(const std::string& folder) { removeAbandoned(folder, isAnyTemporaryName); }

}  // namespace skid::platform
