// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/lock_guard.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <thread>

#include "platform/posix/stop_signals.h"
#include "platform/seam/messages.h"

namespace skid::platform {
namespace {

// How much likelier the OOM killer is to take the locker than its guard.
constexpr int kLockerOomBonus = 500;
constexpr int kHighestOomScore = 1000;
// A minimal lock that died is started again after this pause, so that a
// compositor in trouble is not hammered.
constexpr auto kMinimalPause = std::chrono::milliseconds(500);
// More reports than a locker ever makes; the rest is not read.
constexpr int kMostReportReads = 64;

volatile std::sig_atomic_t lockerPid = 0;

// Before the lock, a request to end is the locker's to answer (--lock-after in
// its grace period ends); a locking one ignores it.
void passOn(int number) {
  const pid_t pid = lockerPid;
  if (pid > 0) ::kill(pid, number);
}

// The locker's OOM score is raised above the guard's. The file is only ours to
// write while the process is dumpable, so it is opened before the guard stops
// being so; the child takes the raised score with it from the fork.
class OomScore {
 public:
  OomScore() : fd_(::open("/proc/self/oom_score_adj", O_RDWR | O_CLOEXEC)) {
    char text[16] = {};
    if (fd_ >= 0 && ::read(fd_, text, sizeof text - 1) > 0) own_ = std::atoi(text);
  }
  ~OomScore() { closeFile(); }
  OomScore(const OomScore&) = delete;
  OomScore& operator=(const OomScore&) = delete;

  void raiseForLocker() const { write(std::min(own_ + kLockerOomBonus, kHighestOomScore)); }
  void restore() const { write(own_); }
  void closeFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  void write(int value) const {
    if (fd_ < 0) return;
    const std::string text = std::to_string(value);
    // A failed write leaves both scores alike, which is how they were.
    if (::pwrite(fd_, text.data(), text.size(), 0) < 0) return;
  }

  int fd_;
  int own_ = 0;
};

struct Reports {
  bool locking = false;
  bool unlocked = false;
  bool nothingToGuard = false;
};

// Read once the locker has ended; the pipe does not block, so a process that
// kept the writing end open cannot hold the guard.
Reports readReports(int fd) {
  Reports said;
  char buffer[64];
  for (int i = 0; i < kMostReportReads; ++i) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    for (ssize_t j = 0; j < count; ++j) {
      said.locking |= buffer[j] == 'L';
      said.unlocked |= buffer[j] == 'U';
      said.nothingToGuard |= buffer[j] == 'Q';
    }
  }
  return said;
}

int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

struct Locker {
  pid_t pid = -1;
  int reports = -1;
};

// Signals stay blocked across the fork, so that none reaches the child before
// it has its own answers to them, nor the guard before it knows its child.
Locker startLocker(LockerStart start, bool locking, OomScore& oom,
                   const std::function<int(LockerStart, const GuardLink&)>& runLocker) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return {};
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, &before);
  oom.raiseForLocker();
  const pid_t pid = ::fork();
  if (pid == 0) {
    lockerPid = 0;
    ::close(ends[0]);
    oom.closeFile();
    restoreDefaultSignals();
    if (locking) {
      ignoreEveryRequestToEnd();
    } else {
      catchStopSignals();
    }
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    const GuardLink link(ends[1]);
    std::exit(runLocker(start, link));
  }
  oom.restore();
  ::close(ends[1]);
  if (pid > 0) lockerPid = pid;
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  if (pid < 0) {
    ::close(ends[0]);
    return {};
  }
  ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
  return {pid, ends[0]};
}

double secondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void GuardLink::say(char report) const {
  if (fd_ < 0) return;
  while (::write(fd_, &report, 1) < 0 && errno == EINTR) {
  }
}

int guardLock(bool locksAtOnce, const std::function<int(LockerStart, const GuardLink&)>& runLocker) {
  OomScore oom;
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  ignoreEverySignalThatEnds();
  struct sigaction action {};
  action.sa_handler = passOn;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);

  LockerStart start = LockerStart::First;
  bool locking = locksAtOnce;
  std::deque<double> deaths;
  int minimalDeaths = 0;
  // Each round is one locker's life; the rounds end with an unlock, with
  // nothing left to guard, or when the minimal lock keeps dying.
  for (;;) {
    const Locker locker = startLocker(start, locking, oom, runLocker);
    int status = 0;
    Reports said;
    if (locker.pid > 0) {
      while (::waitpid(locker.pid, &status, 0) < 0 && errno == EINTR) {
      }
      lockerPid = 0;
      said = readReports(locker.reports);
      ::close(locker.reports);
    } else {
      std::perror("skidplane: cannot start the locker");
      status = 1 << 8;
    }
    if (said.unlocked) return 0;
    if (said.nothingToGuard) return exitCodeOf(status);
    locking = locking || said.locking;
    if (!locking) return exitCodeOf(status);

    const double now = secondsNow();
    deaths.push_back(now);
    while (!deaths.empty() && now - deaths.front() > kDeathsWithinSeconds) deaths.pop_front();
    if (start == LockerStart::Minimal) {
      if (++minimalDeaths >= kMostMinimalDeaths) {
        messageBox(UserMessage::LockGuardGivesUp);
        return 1;
      }
      std::this_thread::sleep_for(kMinimalPause);
    } else if (static_cast<int>(deaths.size()) >= kDeathsBeforeMinimal) {
      messageBox(UserMessage::LockerKeepsFailing);
      start = LockerStart::Minimal;
    } else {
      start = LockerStart::TakeOver;
    }
  }
}

}  // namespace skid::platform
