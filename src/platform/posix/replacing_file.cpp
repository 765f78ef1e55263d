// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/replacing_file.h"

#include "platform/posix/partial_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace skid::platform {
namespace {

// Every temporary name starts so.
constexpr std::string_view kPartialStart = ".skidplane-partial-";
// The random part's length and letters.
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kRandomLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// How many random names are tried before a folder full of them is given up on.
constexpr int kNameAttempts = 100;
// A temporary file untouched this long belongs to no running writer: a save takes
// well under a second, even on a disk that syncs slowly.
constexpr std::time_t kAbandonedAfterSeconds = 10 * 60;
// The final name as far as it fits into a file name with the rest.
constexpr std::size_t kLongestNamePart = 200;
// The ACL that gives the owning group its rights: with a group that could not be
// kept it would hand the old group's rights to ours.
constexpr const char* kGroupAcl = "system.posix_acl_access";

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

std::string randomPart() {
  unsigned char bytes[kRandomLength];
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    // Without the kernel's randomness every call still differs; O_EXCL catches a
    // name already taken.
    static unsigned long calls = 0;
    unsigned long mixed = static_cast<unsigned long>(std::time(nullptr)) * 2654435761UL ^
                          static_cast<unsigned long>(::getpid()) << 16 ^ ++calls * 40503UL;
    for (unsigned char& byte : bytes) {
      byte = static_cast<unsigned char>(mixed);
      mixed = mixed * 6364136223846793005UL + 1442695040888963407UL;
    }
  }
  std::string part;
  for (const unsigned char byte : bytes) part.push_back(kRandomLetters[byte % kRandomLetters.size()]);
  return part;
}

bool isRandomPart(std::string_view text) {
  if (text.size() != kRandomLength) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// The final name a temporary name of exactly our shape was made for; empty when
// the name is not of that shape.
std::string finalNameOf(std::string_view name) {
  if (name.size() <= kPartialStart.size() + kRandomLength + 1 || name.substr(0, kPartialStart.size()) != kPartialStart)
    return {};
  const std::size_t dot = name.size() - kRandomLength - 1;
  if (name[dot] != '.' || !isRandomPart(name.substr(dot + 1))) return {};
  return std::string(name.substr(kPartialStart.size(), dot - kPartialStart.size()));
}

// Leftovers in folder for which isLeftover accepts the final name: only regular
// files made by this user, of ours by their content where the kind has a mark
// (a file killed before its first byte is empty), and untouched for long enough
// that no running writer can still own them.
template <typename Accept>
void removeAbandoned(const std::string& folder, Accept isLeftover, IsOurs isOurs) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return;
  const int fd = ::dirfd(dir.get());
  const std::time_t now = std::time(nullptr);
  // Bounded by the folder's entries, read once.
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    const std::string finalName = finalNameOf(name);
    if (finalName.empty() || !isLeftover(finalName)) continue;
    struct stat info {};
    if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || now - info.st_mtime < kAbandonedAfterSeconds)
      continue;
    if (isOurs != nullptr && info.st_size != 0 && !isOurs(folder + "/" + name)) continue;
    ::unlinkat(fd, name.c_str(), 0);
  }
}

// The extended attributes of the file open at from, ACLs among them, onto to;
// the names that could not be copied, with the system's reason, are returned.
std::string copyAttributes(int from, int to, bool groupKept) {
  const ssize_t listSize = ::flistxattr(from, nullptr, 0);
  if (listSize <= 0) return {};
  std::vector<char> names(static_cast<std::size_t>(listSize));
  const ssize_t listed = ::flistxattr(from, names.data(), names.size());
  if (listed < 0) return std::string("its extended attributes (") + std::strerror(errno) + ")";
  std::string notKept;
  // Bounded by the list read: every name ends with a zero byte.
  for (std::size_t at = 0; at < static_cast<std::size_t>(listed);) {
    const std::string name(names.data() + at);
    at += name.size() + 1;
    if (name == kGroupAcl && !groupKept) {
      notKept += (notKept.empty() ? "" : ", ") + name + " (the group it gives rights to is not the file's now)";
      continue;
    }
    const ssize_t size = ::fgetxattr(from, name.c_str(), nullptr, 0);
    std::vector<char> value(static_cast<std::size_t>(size > 0 ? size : 0));
    const ssize_t got = size < 0 ? -1 : ::fgetxattr(from, name.c_str(), value.data(), value.size());
    if (got < 0 || ::fsetxattr(to, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) != 0)
      notKept += (notKept.empty() ? "" : ", ") + name + " (" + std::strerror(errno) + ")";
  }
  return notKept;
}

}  // namespace

std::string temporaryPrefix(const std::string& targetPath) {
  return std::string(kPartialStart) + nameOf(targetPath).substr(0, kLongestNamePart) + ".";
}

ReplacingFile::ReplacingFile(const OutputFolder& folder, std::string name)
    : path_(folder.path() + "/" + name), outputFolder_(&folder), name_(std::move(name)) {}

ReplacingFile::~ReplacingFile() {
  discard();
  if (outputFolder_ == nullptr && folder_ >= 0) ::close(folder_);
}

std::string ReplacingFile::writtenPath() const {
  if (temporary_.empty()) return target_.path;
  return folderOf(target_.path) + "/" + temporary_;
}

bool ReplacingFile::open() {
  discard();
  failure_.clear();
  written_ = false;
  changedMeanwhile_ = false;
  temporary_.clear();
  groupNotKept_.clear();
  attributesNotKept_.clear();
  if (outputFolder_ != nullptr) {
    folder_ = outputFolder_->descriptor();
    target_ = outputFolder_->targetFor(name_);
  } else {
    target_ = findWriteTarget(path_);
  }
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
  if (!target_.exists)
    if (const std::string problem = foreignFolderProblem(folderOf(target_.path)); !problem.empty())
      return refuse(problem);
  return openFolder() && openTemporary();
}

bool ReplacingFile::openFolder() {
  if (outputFolder_ != nullptr) return true;
  name_ = nameOf(target_.path);
  if (folder_ >= 0) ::close(folder_);
  folder_ = ::open(folderOf(target_.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return folder_ >= 0 || fail();
}

bool ReplacingFile::openTemporary() {
  const std::string prefix = temporaryPrefix(target_.path);
  int fd = -1;
  {
    // The file is known to the stop signals before one can end the process.
    const StopSignalsHeld held;
    // Bounded: a name taken is tried again a fixed number of times.
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
      temporary_ = prefix + randomPart();
      fd = ::openat(folder_, temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd < 0 && errno != EEXIST) break;
    }
    if (fd >= 0) partialHandle_ = rememberPartialFile(folder_, temporary_);
  }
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
  if (::fchmod(fd, modeKeepingGroup(fd)) != 0) return fail();
  return keepWhatTheOldFileHad(fd);
}

// ACLs and extended attributes (a desktop's tags, a backup tool's marks) go with
// the file. Those that cannot be set (a security label the user may not set)
// are named on standard error once the file is in place.
bool ReplacingFile::keepWhatTheOldFileHad(int fd) {
  const int old = ::openat(folder_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (old < 0) return true;  // gone meanwhile: nothing left to keep
  attributesNotKept_ = copyAttributes(old, fd, groupNotKept_.empty());
  ::close(old);
  return true;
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
  if (!attributesNotKept_.empty())
    std::fprintf(stderr, "%s: %s lost these extended attributes, which could not be kept: %s\n", program,
                 target_.path.c_str(), attributesNotKept_.c_str());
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
  if (expected_ && stampAt(folder_, name_) != *expected_) {
    changedMeanwhile_ = true;
    return refuse("it was changed by someone else while this change was being made");
  }
  if (::renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) != 0) return fail();
  written_ = true;
  forgetPartialFile(std::exchange(partialHandle_, -1));
  sayWhatWasNotKept();
  return true;
}

bool ReplacingFile::syncFolder() {
  if (temporary_.empty()) return true;
  if (!written_) return false;
  return ::fsync(folder_) == 0 || fail();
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
  if (!temporary_.empty() && !written_) ::unlinkat(folder_, temporary_.c_str(), 0);
  forgetPartialFile(std::exchange(partialHandle_, -1));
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

void removeAbandonedTemporaries(const std::string& path, IsOurs isOurs) {
  const WriteTarget target = findWriteTarget(path);
  if (target.kind != WriteTarget::Kind::Replace) return;
  const std::string name = nameOf(target.path).substr(0, kLongestNamePart);
  removeAbandoned(
      folderOf(target.path), [&name](const std::string& finalName) { return finalName == name; }, isOurs);
}

void removeAbandonedTemporariesIn(const std::string& folder, IsOurName isOurName, IsOurs isOurs) {
  removeAbandoned(folder, isOurName, isOurs);
}

}  // namespace skid::platform
