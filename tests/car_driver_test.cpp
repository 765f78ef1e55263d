// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim/car.h"
#include "core/process_state.h"
#include "sim/world.h"
#include "support/hand_made_car.h"

namespace skid {
namespace {

// Drives one car on a ground 80 by 60 world units wide and deep and checks its steering, throttle,
// entry and choice of destinations. Each frame of thinking handles a waiting car, which may enter,
// or a driving one, which picks a destination when its timer runs out or it arrives, and steers
// toward it. Positions and destinations are in car units, which the car scale of 0.5 turns into
// world units. Random draws come from the shared process state, so the tests copy the generator
// and advance the copy to know how many draws were made, and in what order.
class CarDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    processState().random.seed(1234);
    type_ = testing::makeCarBlueprint();
    testing::fillWorld(world_, *type_, 1, 40.0f, 30.0f, 0.5f);
  }
  Car& car() { return world_.cars[0]; }

  // Declared before the world so that it is destroyed after it: the cars go on using the type,
  // which is why tests can change its limits later.
  std::unique_ptr<CarBlueprint> type_;
  World world_;
};

// Aims the car (at the origin) at a world-unit direction and steers it.
void steerToward(Car& car, World& world, float heading, Vec3 worldDirection) {
  car.orientation.y = heading;
  // Dividing by the scale gives car units: 10 world units become 20 at scale 0.5.
  car.destination = worldDirection.scaled(1.0f / world.carScale);
  steer(car, world);
}

TEST_F(CarDriver, SteerTakesTheShortWayRoundAndCapsAtTwentyDegrees) {
  // desired about -170: h = 170 becomes -190, err 20, the type's limit
  steerToward(car(), world_, 170.0f, {-1.7632698f, 0.0f, -10.0f});
  EXPECT_FLOAT_EQ(car().orientation.y, -190.0f);
  EXPECT_FLOAT_EQ(car().steerTarget, 0.001f * 200);

  // desired about -175: err 15, proportional
  steerToward(car(), world_, 170.0f, {-0.874887f, 0.0f, -10.0f});
  EXPECT_FLOAT_EQ(car().orientation.y, -190.0f);
  // Inside the limit the target is 0.001 per degree, so 15 degrees give 0.015; at the limit it is
  // the type's full 0.2.
  EXPECT_NEAR(car().steerTarget, 0.015f, 1e-6);

  // the other way round, past the limit to the right
  steerToward(car(), world_, -10.0f, {10.0f, 0.0f, 0.0f});
  // The aim is at 90 degrees, 100 away, which needs no full turn added to the heading.
  EXPECT_FLOAT_EQ(car().orientation.y, -10.0f);
  EXPECT_FLOAT_EQ(car().steerTarget, 0.2f);
  steerToward(car(), world_, -100.0f, {10.0f, 0.0f, 0.0f});  // 260 is closer to 90
  EXPECT_FLOAT_EQ(car().orientation.y, 260.0f);
  EXPECT_FLOAT_EQ(car().steerTarget, -0.2f);
}

TEST_F(CarDriver, SteerStraightAheadFollowsTheNudgedHeading) {
  steerToward(car(), world_, 0.0f, {0.0f, 0.0f, 5.0f});
  // 1.1457628 degrees is the arc tangent of 0.02, so with the destination 5 world units ahead the
  // car aims 0.1 to the side.
  EXPECT_NEAR(car().steerTarget, 0.001 * 1.1457628, 1e-7);
}

TEST_F(CarDriver, ThrottleAlternatesWhileTheDestinationIsBehind) {
  car().throttle = 100.0f;
  steerToward(car(), world_, 0.0f, {0.0f, 0.0f, -10.0f});
  const float eased = car().throttle;
  EXPECT_GE(eased, 20.0f);
  // The eased throttle is random, so only its range can be checked here; the next call must bring
  // back exactly 100.
  EXPECT_LE(eased, 19.0f + 66.0f);
  steerToward(car(), world_, 0.0f, {0.0f, 0.0f, -10.0f});
  EXPECT_EQ(car().throttle, 100.0f);

  // Below 60 the eased throttle never falls under the threshold: no draw.
  type_->maxThrottle = 50;
  car().throttle = 50.0f;
  const RandomGenerator before = processState().random;
  steerToward(car(), world_, 0.0f, {0.0f, 0.0f, -10.0f});
  EXPECT_EQ(car().throttle, 50.0f);
  EXPECT_EQ(processState().random.state(), before.state());
}

TEST_F(CarDriver, ThrottleBelowTwoKeepsItsDrawAndEasesToTwenty) {
  type_->maxThrottle = 1;
  car().throttle = 30.0f;  // left over from a faster moment
  RandomGenerator expected = processState().random;
  // One draw is still made although the result does not depend on it. Leaving it out would shift
  // every later draw.
  expected.next();
  steerToward(car(), world_, 0.0f, {0.0f, 0.0f, -10.0f});
  EXPECT_EQ(car().throttle, 20.0f);
  EXPECT_EQ(processState().random.state(), expected.state());
}

TEST_F(CarDriver, EntryStartsFiveToNineWorldUnitsBeyondAnEdge) {
  const float s = world_.carScale, hx = world_.groundHalfWidth, hz = world_.groundHalfDepth;
  bool sawSide[4] = {};
  for (int trial = 0; trial < 400; ++trial) {
    Car& c = car();
    c.state = Waiting;
    c.heading = 0.25f;
    c.velocity = {1.0f, 0.0f, 2.0f};
    enter(c, world_);
    ASSERT_EQ(c.state, Driving);
    EXPECT_EQ(c.position.y, 0.0f);
    // Entering sets the position and leaves heading and velocity as they were.
    EXPECT_EQ(c.heading, 0.25f);
    EXPECT_EQ(c.velocity.z, 2.0f);
    const float wx = c.position.x * s, wz = c.position.z * s;
    const float beyondX = std::fabs(wx) - hx, beyondZ = std::fabs(wz) - hz;
    // A car at the left or right stays within the depth of the ground, so its distance beyond z is
    // at most 0 and the two cases cannot be confused.
    const bool frontOrBack = beyondZ >= 5.0f - 1e-4f;
    if (frontOrBack) {
      EXPECT_LE(beyondZ, 9.0f + 1e-4f);
      EXPECT_LE(std::fabs(wx), hx + 1e-4f);
    } else {
      EXPECT_GE(beyondX, 5.0f - 1e-4f);
      EXPECT_LE(beyondX, 9.0f + 1e-4f);
      EXPECT_LE(std::fabs(wz), hz + 1e-4f);
    }
    // Slots 0 and 1 are the two ends along z, slots 2 and 3 the two along x, the second of each
    // pair being the positive side.
    sawSide[(frontOrBack ? 0 : 2) + (frontOrBack ? wz > 0 : wx > 0)] = true;
  }
  for (bool seen : sawSide) EXPECT_TRUE(seen);
}

TEST_F(CarDriver, EntryDrawsDestinationThenEdgeInOrder) {
  processState().random.seed(77);
  RandomGenerator draws = processState().random;
  int r[6];
  for (int& value : r) value = draws.next();
  enter(car(), world_);
  // With r[0] % 800 = 0 this is -40 * 0.9 * 0.5 = -18 car units, which is -9 world units.
  EXPECT_FLOAT_EQ(car().destination.x, static_cast<float>(((r[0] % 800) * 0.1 - 40) * 0.9) * 0.5f);
  EXPECT_FLOAT_EQ(car().destination.z, static_cast<float>(((r[1] % 600) * 0.1 - 30) * 0.9) * 0.5f);
  if (r[2] % 2 == 0) {
    EXPECT_FLOAT_EQ(car().position.x, static_cast<float>((r[3] % 801) * 0.1 - 40) / 0.5f);
    // The remainder runs from 0 to 4, so the car starts 35 to 39 world units out, 5 to 9 beyond
    // the half depth of 30.
    const float z = static_cast<float>(r[4] % 5 + 35) / 0.5f;
    EXPECT_FLOAT_EQ(car().position.z, r[5] % 2 == 0 ? -z : z);
  } else {
    EXPECT_FLOAT_EQ(car().position.z, static_cast<float>((r[3] % 601) * 0.1 - 30) / 0.5f);
    const float x = static_cast<float>(r[4] % 5 + 45) / 0.5f;
    EXPECT_FLOAT_EQ(car().position.x, r[5] % 2 == 0 ? -x : x);
  }
  // Both branches use six draws, so the choice of edge does not shift what is drawn afterwards.
  EXPECT_EQ(processState().random.state(), draws.state());
}

TEST_F(CarDriver, DestinationsStayWithinTwentyTwoAndAHalfPercentAtCarSizeFifty) {
  const float s = world_.carScale, hx = world_.groundHalfWidth, hz = world_.groundHalfDepth;
  testing::placeDriving(car(), {0, 0, 0}, 0.0f);
  float widestX = 0, widestZ = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    // A timer below zero makes the next frame pick a new destination.
    car().destinationTimer = -1.0f;
    think(car(), 0.01f, world_);
    const float wx = s * car().destination.x, wz = s * car().destination.z;
    ASSERT_GE(wx, -0.225f * hx - 1e-4f);
    // The upper end is never reached, as the largest draw is 39.9 of 40 before scaling.
    ASSERT_LT(wx, 0.225f * hx);
    ASSERT_GE(wz, -0.225f * hz - 1e-4f);
    ASSERT_LT(wz, 0.225f * hz);
    ASSERT_GE(car().destinationTimer, 20.0f);
    ASSERT_LE(car().destinationTimer, 79.9f + 1e-4f);
    widestX = std::max(widestX, std::fabs(wx));
    widestZ = std::max(widestZ, std::fabs(wz));
  }
  // The spread must also be nearly used up: 8.8 of the possible 9 world units along x.
  EXPECT_GT(widestX, 0.22f * hx);
  EXPECT_GT(widestZ, 0.22f * hz);
}

TEST_F(CarDriver, ArrivalWithinTenCarUnitsPicksTheNextDestination) {
  testing::placeDriving(car(), {0, 0, 0}, 0.0f);
  // The timer is far from running out, so only the distance can cause a new choice.
  car().destinationTimer = 50.0f;
  car().destination = {0.0f, 0.0f, 10.5f};
  think(car(), 0.01f, world_);
  EXPECT_EQ(car().destination.z, 10.5f);
  car().destination = {0.0f, 0.0f, 9.5f};
  think(car(), 0.01f, world_);
  EXPECT_NE(car().destination.z, 9.5f);
  EXPECT_GE(car().destinationTimer, 20.0f);
}

TEST_F(CarDriver, WaitingCarOnlyCountsDownItsBrakeAndMayEnter) {
  car().brake = 40.0f;
  // Half a frame is left, so the first step already releases the brake.
  car().brakeTimer = 0.05f;
  int frames = 0;
  while (car().state == Waiting && frames < 1000) {
    const RandomGenerator before = processState().random;
    think(car(), 0.1f, world_);
    ++frames;
    RandomGenerator one = before;
    one.next();
    if (car().state == Waiting) {
      ASSERT_EQ(processState().random.state(), one.state());  // exactly one draw per waiting frame
      EXPECT_EQ(car().destinationTimer, 0.0f);
    }
  }
  EXPECT_EQ(car().state, Driving);
  EXPECT_EQ(car().brake, 0.0f);
  EXPECT_LT(frames, 1000);
}

TEST_F(CarDriver, SteeringAngleFollowsItsTargetAtTheTypesRate) {
  testing::placeDriving(car(), {0, 0, 0}, 0.0f);
  car().destinationTimer = 50.0f;
  car().destination = {40.0f, 0.0f, 0.0f};  // to the right: full lock
  think(car(), 0.05f, world_);
  // From zero the angle moves by target times rate times time: 0.2 * 8 * 0.05 = 0.08.
  EXPECT_FLOAT_EQ(car().steerAngle, 0.2f * 8 * 0.05f);
}

TEST_F(CarDriver, EmptyRandomRangesOnANarrowGroundStillDrawAndStayFinite) {
  world_.groundHalfWidth = 0.01f;
  world_.groundHalfDepth = 0.01f;
  RandomGenerator expected = processState().random;
  // The usual number of draws must be made even though the range is empty: 0.01 * 20 cuts to 0
  // steps, where a half width of 40 has 800. A remainder by zero has to be avoided, and the result
  // is the low edge.
  for (int i = 0; i < 6; ++i) expected.next();
  enter(car(), world_);
  EXPECT_EQ(processState().random.state(), expected.state());
  EXPECT_TRUE(std::isfinite(car().destination.x));
  EXPECT_FLOAT_EQ(car().destination.x, static_cast<float>(-0.01 * 0.9) * 0.5f);
}

}  // namespace
}  // namespace skid
