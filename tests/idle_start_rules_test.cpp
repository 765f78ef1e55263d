// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/idle_start_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skid {
namespace {

using Action = IdleStartAction;

// One letter an event: i idle, a active, n inhibited, u not inhibited, l locked,
// o unlocked, e the saver ended; with the action each one must give.
struct Step {
  char event;
  Action action;
};

struct Story {
  const char* what;
  std::vector<Step> steps;
};

Action apply(IdleStartRules& rules, char event) {
  switch (event) {
    case 'i': return rules.idle();
    case 'a': return rules.active();
    case 'n': return rules.inhibited(true);
    case 'u': return rules.inhibited(false);
    case 'l': return rules.locked(true);
    case 'o': return rules.locked(false);
    case 'e': rules.saverEnded(); return Action::None;
  }
  ADD_FAILURE() << "no event " << event;
  return Action::None;
}

constexpr Action kNone = Action::None;
constexpr Action kStart = Action::StartSaver;
constexpr Action kStop = Action::StopSaver;

TEST(IdleStartRules, EachStoryGivesItsActions) {
  const Story stories[] = {
      {"idle starts, input stops, the next idle spell starts again",
       {{'i', kStart}, {'a', kStop}, {'i', kStart}, {'a', kStop}}},
      {"a second idle report while running starts nothing more", {{'i', kStart}, {'i', kNone}}},
      {"input with no saver running stops nothing", {{'a', kNone}, {'i', kStart}}},
      {"the saver ending by input first, then the report of input", {{'i', kStart}, {'e', kNone}, {'a', kNone}}},
      {"a saver that ended while idle waits for the next spell", {{'i', kStart}, {'e', kNone}, {'i', kStart}}},
      {"an inhibitor keeps it from starting", {{'n', kNone}, {'i', kNone}, {'a', kNone}, {'i', kNone}}},
      {"the inhibitor let go during the idle spell starts it", {{'n', kNone}, {'i', kNone}, {'u', kStart}}},
      {"the inhibitor let go after input starts nothing", {{'n', kNone}, {'i', kNone}, {'a', kNone}, {'u', kNone}}},
      {"an inhibitor that comes while it runs leaves it to input", {{'i', kStart}, {'n', kNone}, {'a', kStop}}},
      {"a lock ends a running saver", {{'i', kStart}, {'l', kStop}, {'a', kNone}}},
      {"no start while locked", {{'l', kNone}, {'i', kNone}, {'u', kNone}}},
      {"the unlock ends the idle spell; the next one starts it",
       {{'i', kStart}, {'l', kStop}, {'o', kNone}, {'i', kStart}}},
      {"idle reported during the lock, then the unlock, starts nothing", {{'l', kNone}, {'i', kNone}, {'o', kNone}}},
  };
  for (const Story& story : stories) {
    IdleStartRules rules;
    std::string seen;
    for (const Step& step : story.steps) {
      seen += step.event;
      EXPECT_EQ(apply(rules, step.event), step.action) << story.what << ", at " << seen;
    }
  }
}

TEST(IdleStartRules, RunningFollowsTheActions) {
  IdleStartRules rules;
  EXPECT_FALSE(rules.saverRunning());
  (void)rules.idle();
  EXPECT_TRUE(rules.saverRunning());
  (void)rules.locked(true);
  EXPECT_FALSE(rules.saverRunning());
}

}  // namespace
}  // namespace skid
