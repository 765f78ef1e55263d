// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lock's guard's policy: when it stops trusting a locker, and what it
// starts after a locking locker died.
#pragma once
#include <deque>

namespace skid {

enum class LockerStart {
  First,     // as the command line asked
  TakeOver,  // after a death: locks at once, taking the abandoned lock over
  Minimal,   // after deaths in a row: the prompt alone, without OpenGL
};

// The defaults are the lock's; the tests shorten the times.
struct GuardPolicy {
  // How many deaths in how many seconds make the guard give up on the saver
  // and start the minimal lock, and how many deaths of that in how many
  // seconds it outlasts.
  int deathsBeforeMinimal = 3;
  double deathsWithinSeconds = 30.0;
  int mostMinimalDeaths = 10;
  double minimalDeathsWithinSeconds = 120.0;
  // How long a locking locker may stay silent before it is taken for hung: on
  // its way to the first picture (loading the driver and the scene), and after.
  double silentBeforeShownSeconds = 30.0;
  double silentSeconds = 5.0;
  // The locker runs this program again as its spare guard; a test of the guard
  // alone has no program to run.
  bool lockerKeepsSpare = true;
};

// What follows a locking locker's death.
enum class AfterDeath {
  TakeOver,           // another locker takes the lock over
  TurnToMinimal,      // the saver keeps dying: the minimal lock from now on
  MinimalAgain,       // the minimal lock died after a while: again at once
  MinimalAfterPause,  // it died young: again once the compositor had a moment
  LastMinimal,        // it keeps dying: one more, left running alone
};

// The deaths the guard has seen, each at seconds on one steady clock.
class LockerDeaths {
 public:
  explicit LockerDeaths(const GuardPolicy& policy) : policy_(policy) {}
  AfterDeath died(LockerStart start, double startedAt, double now);

 private:
  GuardPolicy policy_;
  std::deque<double> deaths_;
  std::deque<double> minimalDeaths_;
};

}  // namespace skid
