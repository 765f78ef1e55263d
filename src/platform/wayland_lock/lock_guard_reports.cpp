// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/lock_guard_reports.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace skid::platform {
namespace {
// Reads of the pipe at one look; a locker that says more waits for the next.
constexpr int kMostReportReads = 64;
}  // namespace

bool readReports(int fd, Reports& said) {
  char buffer[64];
  for (int i = 0; i < kMostReportReads; ++i) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count == 0) return false;
    if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    said.heard = true;
    for (ssize_t j = 0; j < count; ++j) {
      said.locking |= buffer[j] == 'L';
      said.unlocked |= buffer[j] == 'U';
      said.nothingToGuard |= buffer[j] == 'Q';
      said.shown |= buffer[j] == 'S';
    }
  }
  return true;
}

double secondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool ended(int pidfd, int pid) {
  if (pidfd < 0) return ::kill(pid, 0) != 0 && errno == ESRCH;
  pollfd watch{pidfd, POLLIN, 0};
  return ::poll(&watch, 1, 0) > 0;
}

}  // namespace skid::platform
