// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "sim/skid_trail.h"

#include <gtest/gtest.h>

#include "sim/car.h"
#include "sim/world.h"
#include "support/hand_made_car.h"

namespace skid {
namespace {

TEST(TrailRing, FiveCarsAndFiveHundredSkidsKeep625TrailsWithTheFadeCursorAt100) {
  World world;
  setUpTrailRing(world, 5, 500);
  ASSERT_EQ(world.trailCount(), 625);
  EXPECT_EQ(world.trailCursor, 0);
  EXPECT_EQ(world.trailFadeCursor, 100);
  EXPECT_FALSE(world.trails[624].active);
  EXPECT_EQ(world.trails[624].lastSection, -1);
  EXPECT_EQ(world.trails[624].fadeSection, -1);

  EXPECT_EQ(newTrail(world), 0);
  EXPECT_TRUE(world.trails[0].active);
  EXPECT_EQ(world.trails[100].fadeSection, 0);  // marked, but inactive: fading leaves it alone
  fadeTrails(world, 0.1f);
  EXPECT_FALSE(world.trails[100].active);
  EXPECT_EQ(world.trails[100].fadeSection, 0);
  EXPECT_EQ(world.trailCursor, 1);
  EXPECT_EQ(world.trailFadeCursor, 101);
}

TEST(TrailRing, CursorsWrapAndAHandedOutTrailStartsAfresh) {
  World world;
  setUpTrailRing(world, 1, 2);  // 27 trails, fade cursor 20 ahead
  for (int i = 0; i < 27; ++i) newTrail(world);
  EXPECT_EQ(world.trailCursor, 0);
  EXPECT_EQ(world.trailFadeCursor, 20);
  addSection(world, 0, {}, {}, 1.0f, true);
  world.trails[0].fadeSection = 0;
  EXPECT_EQ(newTrail(world), 0);
  EXPECT_EQ(world.trails[0].lastSection, -1);
  EXPECT_EQ(world.trails[0].fadeSection, -1);
}

TEST(TrailRing, EmptyRingHandsOutNothing) {
  World world;
  setUpTrailRing(world, 0, 0);
  EXPECT_EQ(world.trailCount(), 0);
  EXPECT_EQ(newTrail(world), -1);
  addSection(world, -1, {}, {}, 1.0f, true);  // ignored
  addSection(world, 0, {}, {}, 1.0f, true);
  fadeTrails(world, 0.1f);
}

TEST(AddSection, FirstSectionIsTransparentAndTheLastFollowsUntilAdvanced) {
  World world;
  setUpTrailRing(world, 1, 0);
  const int index = newTrail(world);
  addSection(world, index, {1, 0, 0}, {2, 0, 0}, 0.7f, false);
  const SkidTrail& trail = world.trails[static_cast<std::size_t>(index)];
  EXPECT_EQ(trail.lastSection, 0);
  EXPECT_EQ(trail.alpha[0], 0.0f);
  addSection(world, index, {3, 0, 0}, {4, 0, 0}, 0.7f, true);
  EXPECT_EQ(trail.lastSection, 1);
  EXPECT_EQ(trail.alpha[1], 0.7f);
  addSection(world, index, {5, 0, 0}, {6, 0, 0}, 0.9f, false);
  EXPECT_EQ(trail.lastSection, 1);
  EXPECT_EQ(trail.sections[1].first.x, 5.0f);
  EXPECT_EQ(trail.alpha[1], 0.9f);
}

TEST(AddSection, TrailStopsGrowingAtOneHundredSections) {
  World world;
  setUpTrailRing(world, 1, 0);
  const int index = newTrail(world);
  for (int i = 0; i < 150; ++i) addSection(world, index, {float(i), 0, 0}, {}, 0.5f, true);
  const SkidTrail& trail = world.trails[static_cast<std::size_t>(index)];
  EXPECT_EQ(trail.lastSection, 99);
  EXPECT_EQ(trail.sections[99].first.x, 99.0f);
  addSection(world, index, {500, 0, 0}, {}, 0.5f, false);
  EXPECT_EQ(trail.sections[99].first.x, 99.0f);
}

TEST(FadeTrails, OneSectionStepPerFrameAndTheRecordGoesAtTheLastSection) {
  World world;
  setUpTrailRing(world, 1, 0);
  const int index = newTrail(world);
  SkidTrail& trail = world.trails[static_cast<std::size_t>(index)];
  for (int i = 0; i < 4; ++i) addSection(world, index, {}, {}, 0.3f, true);  // alphas 0, .3, .3, .3
  trail.fadeSection = 0;

  fadeTrails(world, 0.05f);  // section 0: 0 - 0.5 < 0
  EXPECT_EQ(trail.fadeSection, 1);
  EXPECT_FLOAT_EQ(trail.alpha[1], 0.3f);
  fadeTrails(world, 0.05f);  // section 1 fades in one frame
  EXPECT_EQ(trail.fadeSection, 2);
  EXPECT_FLOAT_EQ(trail.alpha[2], 0.3f);
  fadeTrails(world, 0.01f);  // 0.3 - 0.1 stays
  EXPECT_EQ(trail.fadeSection, 2);
  EXPECT_FLOAT_EQ(trail.alpha[2], 0.2f);
  fadeTrails(world, 0.05f);  // reaches the last section: the record goes
  EXPECT_FALSE(trail.active);
  EXPECT_EQ(trail.fadeSection, 2);
  EXPECT_FLOAT_EQ(trail.alpha[3], 0.3f);
}

class SkidStep : public ::testing::Test {
 protected:
  void SetUp() override {
    type_ = testing::makeCarBlueprint();
    testing::fillWorld(world_, *type_, 1);
    testing::placeDriving(car(), {10.0f, 0.0f, 4.0f}, 5.0f);
  }
  Car& car() { return world_.cars[0]; }
  const SkidTrail& trail(int wheel) { return world_.trails[static_cast<std::size_t>(car().wheelTrails[wheel])]; }

  std::unique_ptr<CarBlueprint> type_;
  World world_;
};

TEST_F(SkidStep, ThresholdsStartAndEndEachAxle) {
  struct Case {
    float front, rear;
    bool frontOpen, rearOpen;
  } cases[] = {
      {0.3f, 0.3f, false, false},                             // between the thresholds: nothing starts
      {-0.6f, 0.3f, true, false},  {0.3f, 0.4f, true, true},  // the rear starts lower
      {0.3f, 0.3f, true, true},                               // between the thresholds: nothing ends
      {0.07f, -0.2f, false, true}, {0.1f, 0.05f, false, false},
  };
  for (const Case& c : cases) {
    car().frontSlip = c.front;
    car().rearSlip = c.rear;
    skidStep(car(), 0.01f, world_);
    EXPECT_EQ(car().wheelTrails[0] >= 0, c.frontOpen) << c.front << ", " << c.rear;
    EXPECT_EQ(car().wheelTrails[1] >= 0, c.frontOpen) << c.front << ", " << c.rear;
    EXPECT_EQ(car().wheelTrails[2] >= 0, c.rearOpen) << c.front << ", " << c.rear;
    EXPECT_EQ(car().wheelTrails[3] >= 0, c.rearOpen) << c.front << ", " << c.rear;
  }
  // Ending a trail only forgets it: the records stay active until they fade.
  EXPECT_TRUE(world_.trails[0].active);
  EXPECT_EQ(world_.trailCursor, 4);
}

TEST_F(SkidStep, SectionsLieAcrossTheWheelJustAboveTheGroundEveryThreeFrames) {
  car().frontSlip = 0.8f;
  skidStep(car(), 0.033f, world_);  // starts both front trails, no section yet
  EXPECT_EQ(trail(0).lastSection, -1);
  EXPECT_EQ(car().skidTimer, 0.0f);

  car().frontSlip = 0.6f;
  skidStep(car(), 0.033f, world_);  // first section, advanced
  ASSERT_EQ(trail(0).lastSection, 0);
  // joint 9 sits at (0.4, 0.15, 0.55) of the car at world (5, 0, 2), not turned
  const SkidSection& section = trail(0).sections[0];
  EXPECT_FLOAT_EQ(section.first.x, 5.4f - 0.15f);
  EXPECT_FLOAT_EQ(section.first.y, 0.01f);
  EXPECT_FLOAT_EQ(section.first.z, 2.55f - 0.1f);
  EXPECT_FLOAT_EQ(section.second.x, 5.4f + 0.15f);
  EXPECT_FLOAT_EQ(section.second.z, 2.55f + 0.1f);
  EXPECT_EQ(trail(0).alpha[0], 0.0f);
  EXPECT_FLOAT_EQ(trail(1).sections[0].first.x, 4.6f - 0.15f);

  int appended = 0;
  for (int frame = 0; frame < 9; ++frame) {
    car().position.z += 0.1f;
    const int before = trail(0).lastSection;
    skidStep(car(), 0.033f, world_);
    appended += trail(0).lastSection - before;
    EXPECT_FLOAT_EQ(trail(0).sections[trail(0).lastSection].first.z, car().position.z * 0.5f + 0.45f);
  }
  EXPECT_EQ(appended, 3);
  EXPECT_FLOAT_EQ(trail(0).alpha[1], 0.6f);
}

TEST_F(SkidStep, FullTrailGetsNoSuccessorUntilTheSlideEnds) {
  car().rearSlip = 0.5f;
  skidStep(car(), 0.1f, world_);
  const int first = car().wheelTrails[2];
  for (int frame = 0; frame < 120; ++frame) skidStep(car(), 0.1f, world_);
  EXPECT_EQ(world_.trails[static_cast<std::size_t>(first)].lastSection, 99);
  EXPECT_EQ(car().wheelTrails[2], first);
  car().rearSlip = 0.01f;
  skidStep(car(), 0.1f, world_);
  car().rearSlip = 0.5f;
  skidStep(car(), 0.1f, world_);
  EXPECT_NE(car().wheelTrails[2], first);
  EXPECT_GE(car().wheelTrails[2], 0);
}

TEST_F(SkidStep, EmptyRingOffersEveryFrameAndTouchesNothing) {
  world_.trails.clear();
  car().frontSlip = 0.9f;
  for (int frame = 0; frame < 3; ++frame) {
    skidStep(car(), 0.05f, world_);
    EXPECT_EQ(car().wheelTrails[0], -1);
    EXPECT_EQ(car().skidTimer, 0.0f);
  }
}

}  // namespace
}  // namespace skid
