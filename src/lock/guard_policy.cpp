// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "lock/guard_policy.h"

namespace skid {
namespace {

// A minimal lock that lived less than this is started again after a pause, so
// that a compositor in trouble is not hammered.
constexpr double kYoungDeathSeconds = 5.0;

// How many deaths lie within the last seconds, now's among them.
int recentDeaths(std::deque<double>& deaths, double now, double seconds) {
  deaths.push_back(now);
  while (now - deaths.front() > seconds) deaths.pop_front();
  return static_cast<int>(deaths.size());
}

}  // namespace

AfterDeath LockerDeaths::died(LockerStart start, double startedAt, double now) {
  if (start == LockerStart::Minimal) {
    if (recentDeaths(minimalDeaths_, now, policy_.minimalDeathsWithinSeconds) >= policy_.mostMinimalDeaths)
      return AfterDeath::LastMinimal;
    return now - startedAt < kYoungDeathSeconds ? AfterDeath::MinimalAfterPause : AfterDeath::MinimalAgain;
  }
  if (recentDeaths(deaths_, now, policy_.deathsWithinSeconds) >= policy_.deathsBeforeMinimal)
    return AfterDeath::TurnToMinimal;
  return AfterDeath::TakeOver;
}

}  // namespace skid
