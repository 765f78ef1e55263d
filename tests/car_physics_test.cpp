// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "sim/car.h"

namespace skid {
namespace {

TEST(PhysicsStep, StraightSpeedTendsToTheRootOfTheDragLawWhateverTheMass) {
  for (float mass : {400.0f, 1500.0f, 4000.0f}) {
    Car car;
    car.mass = car.inertia = mass;
    car.throttle = 100.0f;
    for (int frame = 0; frame < 6000; ++frame) physicsStep(car, 0.05f);
    // 5 v^2 + 30 v = 100 T
    const double expected = (-30.0 + std::sqrt(900.0 + 20.0 * 100.0 * 100.0)) / 10.0;
    EXPECT_NEAR(car.velocity.z, expected, 1e-3) << "mass " << mass;
    EXPECT_NEAR(expected, 41.82, 0.01);
    EXPECT_EQ(car.velocity.x, 0.0f);
    EXPECT_EQ(car.heading, 0.0f);
  }
}

TEST(PhysicsStep, CarAtRestWithoutThrottleStaysPut) {
  Car car;
  const Matrix4 before = car.rotation;
  car.localAcceleration = {3, 0, 4};
  physicsStep(car, 0.1f);
  EXPECT_EQ(car.position.x, 0.0f);
  EXPECT_EQ(car.position.z, 0.0f);
  EXPECT_EQ(car.heading, 0.0f);
  EXPECT_EQ(0, std::memcmp(&before, &car.rotation, sizeof before));
  EXPECT_EQ(car.localAcceleration.x, 0.0f);
  EXPECT_EQ(car.localAcceleration.z, 0.0f);
}

TEST(PhysicsStep, CoastingSlowlyAlongEitherAxisStopsTheTurnButNotTheMotion) {
  struct Case {
    Vec3 velocity;
    float throttle;
    bool turns;
  } cases[] = {
      {{0.0f, 0.0f, 0.15f}, 0.0f, false},  // slow forward
      {{3.0f, 0.0f, 5.0f}, 0.0f, true},    // fast in both directions
      {{0.1f, 0.0f, 6.0f}, 0.0f, false},   // fast, but hardly sideways
      {{0.0f, 0.0f, 0.15f}, 10.0f, true},  // driven
  };
  for (const Case& c : cases) {
    Car car;
    car.velocity = c.velocity;
    car.yawRate = 1.0f;
    car.throttle = c.throttle;
    physicsStep(car, 0.05f);
    EXPECT_NE(car.position.z, 0.0f);
    EXPECT_EQ(car.heading != 0.0f, c.turns) << c.velocity.x << ", " << c.velocity.z;
    if (c.turns) {
      EXPECT_FLOAT_EQ(car.orientation.y, static_cast<float>(car.heading * kRadiansToDegrees));
    } else {
      EXPECT_EQ(car.orientation.y, 0.0f);
      EXPECT_EQ(car.localAcceleration.x, 0.0f);
      EXPECT_EQ(car.localAcceleration.z, 0.0f);
    }
  }
}

TEST(PhysicsStep, SlipKickEntersTheSlipAnglesAndDecaysTenfoldPerSecond) {
  Car car;
  car.slipKick = {0.8f, 0.0f, -0.4f};
  physicsStep(car, 0.05f);
  EXPECT_FLOAT_EQ(car.frontSlip, -0.8f);  // the kick as it was before the decay
  EXPECT_FLOAT_EQ(car.rearSlip, 0.4f);
  EXPECT_FLOAT_EQ(car.slipKick.x, 0.4f);
  EXPECT_FLOAT_EQ(car.slipKick.z, -0.2f);
  physicsStep(car, 0.05f);
  EXPECT_FLOAT_EQ(car.slipKick.x, 0.2f);
}

TEST(PhysicsStep, SpinningCarKeepsItsOrientationWithinOneTurnEitherWay) {
  Car car;
  car.throttle = 50.0f;
  car.velocity = {0.0f, 0.0f, 20.0f};
  car.steerAngle = 0.3f;
  for (int frame = 0; frame < 2000; ++frame) {
    physicsStep(car, 0.05f);
    ASSERT_LE(car.orientation.y, 360.0f);
    ASSERT_GE(car.orientation.y, -360.0f);
  }
  EXPECT_GT(std::fabs(car.heading), 2.0 * 3.14159);  // the heading itself is not wrapped
  const Matrix4 expected = matrixFromEulerDegrees(0.0f, car.orientation.y, 0.0f);
  EXPECT_EQ(0, std::memcmp(&expected, &car.rotation, sizeof expected));
}

}  // namespace
}  // namespace skid
