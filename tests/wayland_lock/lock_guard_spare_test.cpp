// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/lock_guard_spare.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace skid::platform {
namespace {

pid_t idleProcess() {
  const pid_t pid = fork();
  if (pid == 0)
    for (;;) pause();
  return pid;
}

// A guard and a locker that only wait, a spare watching them in a child of the
// test (it changes its signals), and what befalls them; the spare's verdict.
bool spareTakesOver(void (*befall)(pid_t guard, pid_t locker, int reports)) {
  const pid_t guard = idleProcess();
  const pid_t locker = idleProcess();
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t spare = fork();
  if (spare == 0) {
    close(ends[1]);
    _exit(watchAsSpare({guard, locker, ends[0]}) ? 1 : 0);
  }
  close(ends[0]);
  usleep(200000);
  befall(guard, locker, ends[1]);
  int status = 0;
  waitpid(spare, &status, 0);
  for (const pid_t pid : {guard, locker}) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  close(ends[1]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(LockGuardSpare, TakesOverOnlyWhenTheGuardIsGoneWithTheLocker) {
  // The guard lives on and mends the locker's death itself.
  EXPECT_FALSE(spareTakesOver([](pid_t, pid_t locker, int) { kill(locker, SIGKILL); }));
  EXPECT_TRUE(spareTakesOver([](pid_t guard, pid_t locker, int) {
    kill(guard, SIGKILL);
    usleep(300000);
    kill(locker, SIGKILL);
  }));
  EXPECT_TRUE(spareTakesOver([](pid_t guard, pid_t locker, int) {
    kill(guard, SIGKILL);
    kill(locker, SIGKILL);
  }));
  // With the guard gone, a stopped locker is the spare's to end and replace.
  EXPECT_TRUE(spareTakesOver([](pid_t guard, pid_t locker, int) {
    kill(guard, SIGKILL);
    usleep(300000);
    kill(locker, SIGSTOP);
  }));
  // Unlocked: nothing is left to guard, whoever dies next.
  EXPECT_FALSE(spareTakesOver([](pid_t guard, pid_t locker, int reports) {
    EXPECT_EQ(write(reports, "U", 1), 1);
    kill(guard, SIGKILL);
    kill(locker, SIGKILL);
  }));
}

TEST(LockGuardSpare, OrdersCountOnlyFromTheLockerThatIsTheParent) {
  setenv("SKIDPLANE_SPARE_GUARD", "1:1:0", 1);
  EXPECT_FALSE(takeSpareOrders().has_value());
  EXPECT_EQ(getenv("SKIDPLANE_SPARE_GUARD"), nullptr);
  EXPECT_FALSE(takeSpareOrders().has_value());
}

}  // namespace
}  // namespace skid::platform
