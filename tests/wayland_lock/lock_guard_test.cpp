// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/lock_guard.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace skid::platform {
namespace {

// One locker's life: what it tells its guard, then how it ends.
struct LockerLife {
  // 'L', 'S', 'U', 'Q' in order; 'B' beats for a second, 'z' is silent for
  // one, '-' hangs for good.
  std::string says;
  int exitCode = 0;
  int signal = 0;  // ends by this signal instead, when not 0 (SIGSTOP: stops)
};

struct GuardRun {
  int exitCode = -1;
  std::string starts;  // one letter per locker started: F(irst), T(ake over), M(inimal)
};

// The guard changes its process's signals and dumpability, so it runs in a
// child of the test; each locker notes its start in a file, then lives the
// next life of the list (the last one again when the list runs out).
// The test's lockers keep no spare guard: it would run the test program again.
GuardPolicy withoutSpare(GuardPolicy policy = {}) {
  policy.lockerKeepsSpare = false;
  return policy;
}

GuardRun runGuard(bool locksAtOnce, const std::vector<LockerLife>& lives, const GuardPolicy& policy = withoutSpare(),
                  std::size_t startsToWaitFor = 0) {
  char path[] = "/tmp/skid-guard-XXXXXX";
  const int fd = mkstemp(path);
  close(fd);
  const pid_t guard = fork();
  if (guard == 0) {
    const int code = guardLock(
        locksAtOnce,
        [&](LockerStart start, const GuardLink& link) {
          std::ifstream before(path);
          const std::string started((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
          std::ofstream(path, std::ios::app) << (start == LockerStart::First      ? 'F'
                                                 : start == LockerStart::TakeOver ? 'T'
                                                                                  : 'M');
          const LockerLife& life = lives[std::min(started.size(), lives.size() - 1)];
          for (const char report : life.says) {
            if (report == 'L') link.locking();
            if (report == 'S') link.shown();
            if (report == 'U') link.unlocked();
            if (report == 'Q') link.nothingToGuard();
            for (int beat = 0; report == 'B' && beat < 20; ++beat) {
              link.beat();
              usleep(50000);
            }
            if (report == 'z') usleep(1200000);
            while (report == '-') pause();
          }
          if (life.signal != 0) {
            std::signal(life.signal, SIG_DFL);
            raise(life.signal);
          }
          return life.exitCode;
        },
        policy);
    _exit(code);
  }
  GuardRun run;
  int status = 0;
  waitpid(guard, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  // A locker the guard left running alone notes its start in its own time.
  for (int look = 0; look < 100; ++look) {
    std::ifstream notes(path);
    run.starts.assign(std::istreambuf_iterator<char>(notes), std::istreambuf_iterator<char>());
    if (run.starts.size() >= startsToWaitFor) break;
    usleep(50000);
  }
  unlink(path);
  return run;
}

// Times short enough for a test; the counts are the lock's own.
GuardPolicy quickPolicy() {
  GuardPolicy policy = withoutSpare();
  policy.silentBeforeShownSeconds = 0.6;
  policy.silentSeconds = 0.6;
  return policy;
}

TEST(LockGuard, EndsAsTheLockerTellsIt) {
  struct Case {
    const char* what;
    bool locksAtOnce;
    std::vector<LockerLife> lives;
    int exitCode;
    const char* starts;
  };
  const Case cases[] = {
      {"the password unlocked", true, {{"U", 0, 0}}, 0, "F"},
      {"unlocked, then a crash on the way out", true, {{"U", 0, SIGSEGV}}, 0, "F"},
      {"the compositor refused the lock", true, {{"Q", 1, 0}}, 1, "F"},
      {"the grace period ended by a key", false, {{"", 0, 0}}, 0, "F"},
      {"the grace period ended by SIGTERM", false, {{"", 0, SIGTERM}}, 128 + SIGTERM, "F"},
      {"a locker that never said it unlocked, exiting 0", true, {{"", 0, 0}, {"U", 0, 0}}, 0, "FT"},
  };
  for (const Case& c : cases) {
    const GuardRun run = runGuard(c.locksAtOnce, c.lives);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
    EXPECT_EQ(run.starts, c.starts) << c.what;
  }
}

TEST(LockGuard, ADeadLockerIsReplacedAndOneThatKeepsDyingByTheMinimalLock) {
  // --lock-after: a death once the lock was asked for is mended, with a locker
  // that locks at once.
  GuardRun run = runGuard(false, {{"L", 0, SIGKILL}, {"", 0, SIGABRT}, {"U", 0, 0}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.starts, "FTT");

  run = runGuard(true, {{"", 1, 0}, {"", 0, SIGSEGV}, {"", 0, SIGKILL}, {"", 1, 0}, {"U", 0, 0}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.starts, "FTTMM");
}

TEST(LockGuard, GivesUpOnlyWhenTheMinimalLockKeepsDyingToo) {
  // The last minimal lock is left running alone: its prompt may still unlock.
  const std::string starts = "FTT" + std::string(GuardPolicy{}.mostMinimalDeaths + 1, 'M');
  const GuardRun run = runGuard(true, {{"L", 1, 0}}, withoutSpare(), starts.size());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.starts, starts);
}

TEST(LockGuard, MinimalDeathsSpreadOverTimeNeverEndTheLock) {
  // Each minimal lock dies young, half a second apart: never ten in the window.
  GuardPolicy policy = withoutSpare();
  policy.minimalDeathsWithinSeconds = 2.0;
  std::vector<LockerLife> lives(3 + 12, {"L", 1, 0});
  lives.push_back({"U", 0, 0});
  const GuardRun run = runGuard(true, lives, policy);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.starts, "FTT" + std::string(13, 'M'));
}

TEST(LockGuard, AHungOrStoppedLockerIsKilledAndReplaced) {
  struct Case {
    const char* what;
    std::vector<LockerLife> lives;
    const char* starts;
  };
  const Case cases[] = {
      {"silent once shown", {{"LS-", 0, 0}, {"U", 0, 0}}, "FT"},
      {"silent before it was shown", {{"L-", 0, 0}, {"U", 0, 0}}, "FT"},
      {"stopped", {{"LS", 0, SIGSTOP}, {"U", 0, 0}}, "FT"},
      {"beating for longer than the limit", {{"LSBU", 0, 0}}, "F"},
  };
  for (const Case& c : cases) {
    const GuardRun run = runGuard(true, c.lives, quickPolicy());
    EXPECT_EQ(run.exitCode, 0) << c.what;
    EXPECT_EQ(run.starts, c.starts) << c.what;
  }
  // In --lock-after's grace period a silence is the saver's own.
  const GuardRun grace = runGuard(false, {{"z", 0, 0}}, quickPolicy());
  EXPECT_EQ(grace.exitCode, 0);
  EXPECT_EQ(grace.starts, "F");
}

}  // namespace
}  // namespace skid::platform
