// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/stop_signals.h"

#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace skid::platform {
namespace {

volatile std::sig_atomic_t stopRequested = 0;
// Signals whose default action ends the process and that only ever come from
// outside: someone asks the process to end, or tells it of something it does
// not use.
constexpr std::array kAskingSignals = {SIGTERM, SIGINT,  SIGHUP,    SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2,  SIGPIPE,
                                       SIGPOLL, SIGPROF, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGPWR,  SIGSTKFLT};
// Signals that report a fault of the process itself (or imitate one).
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
// How long the ordinary way out may take once a stop was asked for: the rest of
// the second is for the process to end.
constexpr suseconds_t kStopGraceMicroseconds = 750000;

// The loop sees the request between frames. A frame that does not end (a driver
// stuck in a call, a load that takes minutes) must not keep the saver on screen,
// so the grace period's alarm ends the process by the signal it was sent.
void armStopAlarm(time_t seconds, suseconds_t microseconds) {
  itimerval grace{};
  grace.it_value.tv_sec = seconds;
  grace.it_value.tv_usec = microseconds;
  ::setitimer(ITIMER_REAL, &grace, nullptr);  // a plain system call, safe in a handler on Linux
}

void requestStop(int number) {
  if (stopRequested == 0) {
    stopRequested = number;
    armStopAlarm(0, kStopGraceMicroseconds);
  }
}

// Only the grace period's own alarm ends the process; an alarm sent from outside
// is no request to stop.
void stopNow(int) {
  if (stopRequested == 0) return;
  const int number = static_cast<int>(stopRequested);
  std::signal(number, SIG_DFL);
  std::raise(number);
  ::_exit(128 + number);
}

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  action.sa_handler = stopNow;
  sigaction(SIGALRM, &action, nullptr);
}

bool stopSignalled() { return stopRequested != 0; }

void ignoreEveryRequestToEnd() {
  for (const int number : kAskingSignals) std::signal(number, SIG_IGN);
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) std::signal(number, SIG_IGN);
  armStopAlarm(0, 0);
  stopRequested = 0;
}

void restoreDefaultSignals() {
  for (const int number : kAskingSignals) std::signal(number, SIG_DFL);
  for (const int number : kCrashSignals) std::signal(number, SIG_DFL);
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) std::signal(number, SIG_DFL);
}

void ignoreEverySignalThatEnds() {
  ignoreEveryRequestToEnd();
  for (const int number : kCrashSignals) std::signal(number, SIG_IGN);
}

void giveTeardownItsOwnSecond() {
  if (stopRequested != 0) armStopAlarm(1, 0);
}

}  // namespace skid::platform
