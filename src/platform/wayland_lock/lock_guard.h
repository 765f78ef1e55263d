// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lock's guard: a small process that draws nothing, holds no secret and
// never unlocks anything. Its child, the locker, locks the session, draws the
// saver and checks the password. A locker that dies before the password
// unlocked leaves the session locked with nothing to unlock it; the guard then
// starts another at once, which takes the abandoned lock over. A locker that
// hangs (stopped, or stuck in a call) is as useless as a dead one: the guard
// hears its beat, and one that falls silent or stops is killed and replaced.
#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "lock/guard_policy.h"

namespace skid::platform {

class SpareGuard;

// What the locker tells its guard, through a pipe whose writing end only the
// locker holds: no other process can say it in the locker's place.
class GuardLink {
 public:
  // Without a guard: every report goes nowhere.
  GuardLink() = default;
  // fd: the pipe to the guard, this process's parent; keepsSpare: a spare
  // guard runs beside it once the locker locks.
  GuardLink(int fd, bool keepsSpare);

  // The lock is about to be asked for: from now on a death of the locker is
  // the guard's to mend, and a spare guard runs beside it.
  void locking() const;
  // The password unlocked the session.
  void unlocked() const { say('U'); }
  // The session is not ours to hold (the compositor cannot lock, refused the
  // lock or took it back): another locker would not help.
  void nothingToGuard() const { say('Q'); }
  // The lock is on screen: from now on the locker beats as it runs.
  void shown() const { say('S'); }
  // The locker is alive and reading its input: called from its loop as often
  // as it likes, a few times a second reach the guard. A spare that is gone is
  // started again from here.
  void beat() const;

 private:
  void say(char report) const;

  int fd_ = -1;
  mutable std::chrono::steady_clock::time_point lastBeat_{};
  // Shared by the copies of the link: one spare for the process.
  std::shared_ptr<SpareGuard> spare_;
};

// Job control would stop a locking process as surely as SIGSTOP: Ctrl+Z on the
// terminal it was started from, or a read from it. Both the guard and the
// locker ignore those signals while the session is locked.
void ignoreJobControlStops();

// Runs the guard in this process and each locker in a child of it, through
// runLocker, which returns the locker's exit code. locksAtOnce: the first locker
// asks for the lock from its start (--lock); otherwise only once it says so
// (--lock-after), and until then its end is the guard's end. Returns the guard's
// exit code: 0 once the password unlocked, the locker's own when it ended with
// nothing to guard, 1 when even the minimal lock keeps failing (the last one
// started is left running alone, so that its prompt may still unlock).
// first: how the first locker starts; a spare that became the guard starts
// one that takes the lock over.
int guardLock(bool locksAtOnce, const std::function<int(LockerStart, const GuardLink&)>& runLocker,
              const GuardPolicy& policy = {}, LockerStart first = LockerStart::First);

}  // namespace skid::platform
