#include "platform/posix/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace skid::platform {
namespace {

// "/a/b/c" gives "/a/b", "c" gives ".".
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The permissions fopen would give a new file.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::open() {
  discard();
  failure_.clear();
  written_ = false;
  struct stat old {};
  const bool exists = ::stat(path_.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    stream_ = std::fopen(path_.c_str(), "w");
    return stream_ != nullptr || fail();
  }
  temporary_ = path_ + ".XXXXXX";
  const int fd = ::mkstemp(temporary_.data());
  if (fd < 0) {
    temporary_.clear();
    return fail();
  }
  ::fchmod(fd, exists ? (old.st_mode & 07777) : newFileMode());
  stream_ = ::fdopen(fd, "w");
  if (stream_ == nullptr) {
    ::close(fd);
    return fail();
  }
  return true;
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
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) return fail();
  written_ = true;
  return true;
}

bool ReplacingFile::syncFolder() {
  if (temporary_.empty()) return true;
  if (!written_) return false;
  const int fd = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return fail();
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced || fail();
}

bool ReplacingFile::fail() {
  failure_ = std::strerror(errno != 0 ? errno : EIO);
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

}  // namespace skid::platform
