// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/lock_guard_spare.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/wayland_lock/lock_guard_reports.h"
#include "platform/posix/stop_signals.h"

extern char** environ;

namespace skid::platform {
namespace {

constexpr const char* kOrdersVariable = "SKIDPLANE_SPARE_GUARD";
constexpr int kLookMs = 100;
// A guard killed at the moment its locker was may still be on its way out when
// the spare hears of the locker's end.
constexpr double kGuardsLastMomentSeconds = 0.5;
constexpr double kLeastSecondsBetweenStarts = 1.0;

int pidfdOf(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

// The process's state letter from /proc: 'T' for stopped.
char stateOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t name = text.rfind(')');
  return name != std::string::npos && name + 2 < text.size() ? text[name + 2] : '?';
}

// This program's own command line, to run it again as the spare.
std::vector<std::string> ownCommandLine() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\0', at);
    words.push_back(text.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return words;
}

std::string ownProgram() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "/proc/self/exe";
}

}  // namespace

std::optional<SpareOrders> takeSpareOrders() {
  const char* text = std::getenv(kOrdersVariable);
  if (text == nullptr) return std::nullopt;
  SpareOrders orders;
  const bool read = std::sscanf(text, "%d:%d:%d", &orders.guard, &orders.locker, &orders.reports) == 3;
  ::unsetenv(kOrdersVariable);
  if (!read || orders.locker != ::getppid() || orders.reports < 3 || ::fcntl(orders.reports, F_GETFD) < 0)
    return std::nullopt;
  ::fcntl(orders.reports, F_SETFD, FD_CLOEXEC);
  return orders;
}

bool watchAsSpare(const SpareOrders& orders, const GuardPolicy& policy) {
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  ignoreEverySignalThatEnds();
  ignoreJobControlStops();
  ::fcntl(orders.reports, F_SETFL, O_NONBLOCK);
  const int locker = pidfdOf(orders.locker);
  const int guard = pidfdOf(orders.guard);
  pollfd watch[3] = {{orders.reports, POLLIN, 0}, {locker, POLLIN, 0}, {guard, POLLIN, 0}};
  Reports said;
  double heardAt = secondsNow();
  bool killed = false;
  for (;;) {
    ::poll(watch, 3, kLookMs);
    said.heard = false;
    if (watch[0].fd >= 0 && !readReports(watch[0].fd, said)) watch[0].fd = -1;
    if (said.heard) heardAt = secondsNow();
    if (said.unlocked || said.nothingToGuard) return false;
    if (ended(locker, orders.locker)) {
      const double endedAt = secondsNow();
      while (!ended(guard, orders.guard) && secondsNow() - endedAt < kGuardsLastMomentSeconds)
        ::poll(&watch[2], 1, kLookMs);
      if (watch[0].fd >= 0) readReports(watch[0].fd, said);
      return !said.unlocked && !said.nothingToGuard && ended(guard, orders.guard);
    }
    // While the guard is gone, a hung locker is the spare's to end. A pidfd
    // stays readable once its process ended: the looks go on without it.
    const bool guardGone = ended(guard, orders.guard);
    if (guardGone) watch[2].fd = -1;
    if (!killed && guardGone) {
      const double limit = said.shown ? policy.silentSeconds : policy.silentBeforeShownSeconds;
      if (stateOf(orders.locker) == 'T' || secondsNow() - heardAt > limit) {
        ::kill(orders.locker, SIGKILL);
        killed = true;
      }
    }
  }
}

SpareGuard::~SpareGuard() {
  if (reports_ >= 0) ::close(reports_);
}

void SpareGuard::keep() {
  kept_ = true;
  if (pid_ <= 0) start();
}

void SpareGuard::look() {
  if (!kept_) return;
  if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == pid_) {
    pid_ = -1;
    ::close(reports_);
    reports_ = -1;
  }
  if (pid_ <= 0 && secondsNow() - startedAt_ >= kLeastSecondsBetweenStarts) start();
}

void SpareGuard::say(char report) const {
  if (reports_ < 0) return;
  // The pipe does not block: a spare that reads nothing never holds the lock.
  while (::write(reports_, &report, 1) < 0 && errno == EINTR) {
  }
}

// Everything the new program needs is made before the fork: the locker has
// threads, and its child only closes, moves and runs the program.
void SpareGuard::start() {
  startedAt_ = secondsNow();
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return;
  const std::vector<std::string> words = ownCommandLine();
  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  // The reading end moves to descriptor 3 in the child.
  const std::string orders =
      std::string(kOrdersVariable) + "=" + std::to_string(guard_) + ":" + std::to_string(::getpid()) + ":3";
  std::vector<char*> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) environment.push_back(*variable);
  environment.push_back(const_cast<char*>(orders.c_str()));
  environment.push_back(nullptr);
  const std::string program = ownProgram();
  if (words.empty()) {
    ::close(ends[0]);
    ::close(ends[1]);
    return;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    // dup2 clears close-on-exec on the copy; everything else goes at the exec.
    if (ends[0] == 3 ? ::fcntl(3, F_SETFD, 0) != 0 : ::dup2(ends[0], 3) != 3) ::_exit(127);
    ::close_range(4, ~0U, CLOSE_RANGE_CLOEXEC);
    // The program's own path names the process as the program (the guard and
    // the locker are found by it); an upgrade may have replaced the file since.
    ::execve(program.c_str(), arguments.data(), environment.data());
    ::execve("/proc/self/exe", arguments.data(), environment.data());
    ::_exit(127);
  }
  ::close(ends[0]);
  if (pid < 0) {
    ::close(ends[1]);
    return;
  }
  pid_ = pid;
  reports_ = ends[1];
  ::fcntl(reports_, F_SETFL, O_NONBLOCK);
}

}  // namespace skid::platform
