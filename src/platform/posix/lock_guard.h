// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lock's guard: a small process that draws nothing, holds no secret and
// never unlocks anything. Its child, the locker, locks the session, draws the
// saver and checks the password. A locker that dies before the password
// unlocked leaves the session locked with nothing to unlock it; the guard then
// starts another at once, which takes the abandoned lock over.
#pragma once
#include <functional>

namespace skid::platform {

// What the locker tells its guard, through a pipe whose writing end only the
// locker holds: no other process can say it in the locker's place.
class GuardLink {
 public:
  // Without a guard: every report goes nowhere.
  GuardLink() = default;
  explicit GuardLink(int fd) : fd_(fd) {}

  // The lock is about to be asked for: from now on a death of the locker is
  // the guard's to mend.
  void locking() const { say('L'); }
  // The password unlocked the session.
  void unlocked() const { say('U'); }
  // The session is not ours to hold (the compositor cannot lock, refused the
  // lock or took it back): another locker would not help.
  void nothingToGuard() const { say('Q'); }

 private:
  void say(char report) const;

  int fd_ = -1;
};

enum class LockerStart {
  First,     // as the command line asked
  TakeOver,  // after a death: locks at once, taking the abandoned lock over
  Minimal,   // after deaths in a row: the prompt alone, without OpenGL
};

// How many deaths in how many seconds make the guard give up on the saver and
// start the minimal lock, and how many deaths of that it outlasts.
inline constexpr int kDeathsBeforeMinimal = 3;
inline constexpr double kDeathsWithinSeconds = 30.0;
inline constexpr int kMostMinimalDeaths = 10;

// Runs the guard in this process and each locker in a child of it, through
// runLocker, which returns the locker's exit code. locksAtOnce: the first locker
// asks for the lock from its start (--lock); otherwise only once it says so
// (--lock-after), and until then its end is the guard's end. Returns the guard's
// exit code: 0 once the password unlocked, the locker's own when it ended with
// nothing to guard, 1 when even the minimal lock keeps failing.
int guardLock(bool locksAtOnce, const std::function<int(LockerStart, const GuardLink&)>& runLocker);

}  // namespace skid::platform
