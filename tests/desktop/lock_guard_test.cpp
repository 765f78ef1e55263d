// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/lock_guard.h"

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
  std::string says;  // 'L', 'U', 'Q' in order
  int exitCode = 0;
  int signal = 0;  // ends by this signal instead, when not 0
};

struct GuardRun {
  int exitCode = -1;
  std::string starts;  // one letter per locker started: F(irst), T(ake over), M(inimal)
};

// The guard changes its process's signals and dumpability, so it runs in a
// child of the test; each locker notes its start in a file, then lives the
// next life of the list (the last one again when the list runs out).
GuardRun runGuard(bool locksAtOnce, const std::vector<LockerLife>& lives) {
  char path[] = "/tmp/skid-guard-XXXXXX";
  const int fd = mkstemp(path);
  close(fd);
  const pid_t guard = fork();
  if (guard == 0) {
    const int code = guardLock(locksAtOnce, [&](LockerStart start, const GuardLink& link) {
      std::ifstream before(path);
      const std::string started((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
      std::ofstream(path, std::ios::app) << (start == LockerStart::First      ? 'F'
                                             : start == LockerStart::TakeOver ? 'T'
                                                                              : 'M');
      const LockerLife& life = lives[std::min(started.size(), lives.size() - 1)];
      for (const char report : life.says) {
        if (report == 'L') link.locking();
        if (report == 'U') link.unlocked();
        if (report == 'Q') link.nothingToGuard();
      }
      if (life.signal != 0) {
        std::signal(life.signal, SIG_DFL);
        raise(life.signal);
      }
      return life.exitCode;
    });
    _exit(code);
  }
  GuardRun run;
  int status = 0;
  waitpid(guard, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  std::ifstream notes(path);
  run.starts.assign(std::istreambuf_iterator<char>(notes), std::istreambuf_iterator<char>());
  unlink(path);
  return run;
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
  const GuardRun run = runGuard(true, {{"L", 1, 0}});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.starts, "FTT" + std::string(kMostMinimalDeaths, 'M'));
}

}  // namespace
}  // namespace skid::platform
