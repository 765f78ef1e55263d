// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "lock/guard_policy.h"

#include <gtest/gtest.h>

#include <vector>

namespace skid {
namespace {

struct Death {
  LockerStart start;
  double startedAt, at;
  AfterDeath after;
};

void expectDeaths(const GuardPolicy& policy, const std::vector<Death>& deaths) {
  LockerDeaths seen(policy);
  for (std::size_t i = 0; i < deaths.size(); ++i)
    EXPECT_EQ(seen.died(deaths[i].start, deaths[i].startedAt, deaths[i].at), deaths[i].after) << "death " << i;
}

TEST(GuardPolicy, TheSaverDyingThreeTimesWithinThirtySecondsTurnsToTheMinimalLock) {
  expectDeaths({}, {
                       {LockerStart::First, 0, 1, AfterDeath::TakeOver},
                       {LockerStart::TakeOver, 1, 12, AfterDeath::TakeOver},
                       {LockerStart::TakeOver, 12, 31, AfterDeath::TurnToMinimal},
                   });
  // Spread over more than the window, deaths never add up.
  expectDeaths({}, {
                       {LockerStart::First, 0, 1, AfterDeath::TakeOver},
                       {LockerStart::TakeOver, 1, 20, AfterDeath::TakeOver},
                       {LockerStart::TakeOver, 20, 40, AfterDeath::TakeOver},
                       {LockerStart::TakeOver, 40, 60, AfterDeath::TakeOver},
                   });
}

TEST(GuardPolicy, TheMinimalLockIsRestartedAfterAPauseOnlyWhenItDiedYoung) {
  expectDeaths({}, {
                       {LockerStart::Minimal, 0, 1, AfterDeath::MinimalAfterPause},
                       {LockerStart::Minimal, 1, 60, AfterDeath::MinimalAgain},
                   });
}

TEST(GuardPolicy, TheMinimalLockDyingTooOftenIsLeftRunningOnceMore) {
  GuardPolicy policy;
  policy.mostMinimalDeaths = 3;
  policy.minimalDeathsWithinSeconds = 10.0;
  expectDeaths(policy, {
                           {LockerStart::Minimal, 0, 1, AfterDeath::MinimalAfterPause},
                           {LockerStart::Minimal, 1, 20, AfterDeath::MinimalAgain},  // the first is forgotten
                           {LockerStart::Minimal, 20, 21, AfterDeath::MinimalAfterPause},
                           {LockerStart::Minimal, 21, 22, AfterDeath::LastMinimal},
                       });
}

}  // namespace
}  // namespace skid
