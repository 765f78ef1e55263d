// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// One idle starter per session: the starter holds a lock on a file in the
// session's runtime folder for as long as it runs. The system drops the lock
// when the process ends however it ends, so a crashed starter never blocks the
// next one, and whoever asks learns the holder's process from the lock itself,
// never from a file's contents that anyone could have written.
#pragma once
#include <sys/types.h>

#include <optional>
#include <string>

namespace skid::platform {

class IdleStarterLock {
 public:
  IdleStarterLock() = default;
  ~IdleStarterLock();
  IdleStarterLock(const IdleStarterLock&) = delete;
  IdleStarterLock& operator=(const IdleStarterLock&) = delete;

  enum class Outcome { Held, HeldByAnother, Failed };
  // Failed with the reason in error (no runtime folder, the file cannot be made).
  Outcome acquire(std::string& error);

 private:
  int file_ = -1;
};

// The process of the starter running in this session, if one runs.
std::optional<pid_t> runningIdleStarter();
// Asks it to end (SIGTERM) and waits up to two seconds for it to go; true when
// none runs any more.
bool endRunningIdleStarter();

}  // namespace skid::platform
