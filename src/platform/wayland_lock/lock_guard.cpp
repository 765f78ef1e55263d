// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/lock_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/wayland_lock/lock_guard_reports.h"
#include "platform/wayland_lock/lock_guard_spare.h"
#include "platform/posix/stop_signals.h"
#include "platform/seam/messages.h"

namespace skid::platform {
namespace {

// How much likelier the OOM killer is to take the locker than its guard.
constexpr int kLockerOomBonus = 500;
constexpr int kHighestOomScore = 1000;
// How long a minimal lock that died young waits before it is started again.
constexpr auto kMinimalPause = std::chrono::milliseconds(500);
// How often the guard looks at its locker between reports: a stopped one is
// found this soon.
constexpr int kLookMs = 100;
// The locker beats at most this often; the guard's limits are seconds.
constexpr auto kBeatInterval = std::chrono::milliseconds(250);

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
Locker startLocker(LockerStart start, bool locking, bool keepsSpare, OomScore& oom,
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
    const GuardLink link(ends[1], keepsSpare);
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

// Waits for the locker's end, reading its reports as they come; returns its
// wait status. A locking locker that stops, or falls silent for longer than
// its limit, is killed: a hung lock shows a frozen picture and reads no key,
// which is no better than a dead one. Until the lock is asked for
// (--lock-after's grace period), a stop or a silence is the saver's own.
int waitForEnd(const Locker& locker, bool locking, const GuardPolicy& policy, Reports& said) {
  // Without a pidfd (a kernel before 5.3) the looks alone find the end.
  const int ended = static_cast<int>(::syscall(SYS_pidfd_open, locker.pid, 0));
  pollfd watch[2] = {{locker.reports, POLLIN, 0}, {ended, POLLIN, 0}};
  double heardAt = secondsNow();
  bool killed = false;
  for (;;) {
    int status = 0;
    const pid_t changed = ::waitpid(locker.pid, &status, WNOHANG | WUNTRACED);
    if (changed == locker.pid && !WIFSTOPPED(status)) {
      if (ended >= 0) ::close(ended);
      return status;
    }
    const bool guarding = (locking || said.locking) && !said.unlocked && !said.nothingToGuard;
    const double limit = said.shown ? policy.silentSeconds : policy.silentBeforeShownSeconds;
    const bool stopped = changed == locker.pid && WIFSTOPPED(status);
    if (guarding && !killed && (stopped || secondsNow() - heardAt > limit)) {
      ::kill(locker.pid, SIGKILL);
      killed = true;
      messageBox(UserMessage::LockerStoppedAnswering);
    }
    if (::poll(watch, 2, kLookMs) < 0 && errno != EINTR)
      std::this_thread::sleep_for(std::chrono::milliseconds(kLookMs));
    said.heard = false;
    if (watch[0].fd >= 0 && !readReports(watch[0].fd, said)) watch[0].fd = -1;
    if (said.heard) heardAt = secondsNow();
  }
}

}  // namespace

GuardLink::GuardLink(int fd, bool keepsSpare)
    : fd_(fd), spare_(keepsSpare ? std::make_shared<SpareGuard>(::getppid()) : nullptr) {}

void GuardLink::say(char report) const {
  if (fd_ < 0) return;
  while (::write(fd_, &report, 1) < 0 && errno == EINTR) {
  }
  if (spare_) spare_->say(report);
}

void GuardLink::locking() const {
  say('L');
  if (spare_) spare_->keep();
}

void GuardLink::beat() const {
  const auto now = std::chrono::steady_clock::now();
  if (fd_ < 0 || now - lastBeat_ < kBeatInterval) return;
  lastBeat_ = now;
  say('B');
  if (spare_) spare_->look();
}

void ignoreJobControlStops() {
  for (const int number : {SIGTSTP, SIGTTIN, SIGTTOU}) std::signal(number, SIG_IGN);
}

int guardLock(bool locksAtOnce, const std::function<int(LockerStart, const GuardLink&)>& runLocker,
              const GuardPolicy& policy, LockerStart first) {
  OomScore oom;
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  ignoreEverySignalThatEnds();
  struct sigaction action {};
  action.sa_handler = passOn;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);

  LockerStart start = first;
  bool locking = locksAtOnce;
  LockerDeaths deaths(policy);
  // Each round is one locker's life; the rounds end with an unlock, with
  // nothing left to guard, or when the minimal lock keeps dying.
  for (;;) {
    if (locking) ignoreJobControlStops();
    const double startedAt = secondsNow();
    const Locker locker = startLocker(start, locking, policy.lockerKeepsSpare, oom, runLocker);
    int status = 0;
    Reports said;
    if (locker.pid > 0) {
      status = waitForEnd(locker, locking, policy, said);
      lockerPid = 0;
      readReports(locker.reports, said);
      ::close(locker.reports);
    } else {
      std::perror("skidplane: cannot start the locker");
      status = 1 << 8;
    }
    if (said.unlocked) return 0;
    if (said.nothingToGuard) return exitCodeOf(status);
    locking = locking || said.locking;
    if (!locking) return exitCodeOf(status);

    switch (deaths.died(start, startedAt, secondsNow())) {
      case AfterDeath::LastMinimal: {
        // One more minimal lock is left running alone: while it lives, the
        // prompt still unlocks the session.
        messageBox(UserMessage::LockGuardGivesUp);
        const Locker last = startLocker(LockerStart::Minimal, true, policy.lockerKeepsSpare, oom, runLocker);
        if (last.reports >= 0) ::close(last.reports);
        return 1;
      }
      case AfterDeath::MinimalAfterPause: std::this_thread::sleep_for(kMinimalPause); break;
      case AfterDeath::MinimalAgain: break;
      case AfterDeath::TurnToMinimal:
        messageBox(UserMessage::LockerKeepsFailing);
        start = LockerStart::Minimal;
        break;
      case AfterDeath::TakeOver: start = LockerStart::TakeOver; break;
    }
  }
}

}  // namespace skid::platform
