// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/idle_starter_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace skid::platform {
namespace {

constexpr int kEndWaitSteps = 200;
constexpr long kEndWaitStepNs = 10'000'000;

std::optional<std::string> lockPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] != '/') return std::nullopt;
  return std::string(runtime) + "/skidplane-idle-starter.lock";
}

// The file only ever holds the lock: opened without following a link, and only
// a regular file of our own will do.
int openLockFile(const std::string& path, int flags) {
  const int file = open(path.c_str(), flags | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (file < 0) return -1;
  struct stat info {};
  if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
    close(file);
    errno = EPERM;
    return -1;
  }
  return file;
}

struct flock wholeFile(short type) {
  struct flock region {};
  region.l_type = type;
  region.l_whence = SEEK_SET;
  return region;
}

}  // namespace

IdleStarterLock::~IdleStarterLock() {
  if (file_ >= 0) close(file_);
}

IdleStarterLock::Outcome IdleStarterLock::acquire(std::string& error) {
  const std::optional<std::string> path = lockPath();
  if (!path) {
    error = "XDG_RUNTIME_DIR is not set to the session's runtime folder";
    return Outcome::Failed;
  }
  file_ = openLockFile(*path, O_CREAT);
  if (file_ < 0) {
    error = "cannot open " + *path + ": " + std::strerror(errno);
    return Outcome::Failed;
  }
  struct flock region = wholeFile(F_WRLCK);
  if (fcntl(file_, F_SETLK, &region) == 0) return Outcome::Held;
  const int reason = errno;
  close(file_);
  file_ = -1;
  if (reason == EACCES || reason == EAGAIN) return Outcome::HeldByAnother;
  error = "cannot lock " + *path + ": " + std::strerror(reason);
  return Outcome::Failed;
}

std::optional<pid_t> runningIdleStarter() {
  const std::optional<std::string> path = lockPath();
  if (!path) return std::nullopt;
  const int file = openLockFile(*path, 0);
  if (file < 0) return std::nullopt;
  struct flock region = wholeFile(F_WRLCK);
  const bool asked = fcntl(file, F_GETLK, &region) == 0;
  close(file);
  if (!asked || region.l_type == F_UNLCK || region.l_pid <= 0) return std::nullopt;
  return region.l_pid;
}

bool endRunningIdleStarter() {
  const std::optional<pid_t> starter = runningIdleStarter();
  if (!starter) return true;
  if (kill(*starter, SIGTERM) != 0 && errno != ESRCH) return false;
  const timespec step{0, kEndWaitStepNs};
  for (int i = 0; i < kEndWaitSteps; ++i) {
    if (!runningIdleStarter()) return true;
    nanosleep(&step, nullptr);
  }
  return !runningIdleStarter();
}

}  // namespace skid::platform
