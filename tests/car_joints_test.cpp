// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstring>

#include "sim/car.h"
#include "support/hand_made_car.h"

namespace skid {
namespace {

// Checks how a car's motion is turned into the angles and matrices of its model's joints. A test
// sets acceleration, speed or steering on a hand-made car, animates it for one or more frames and
// reads back the joints. Angles build up in the joint from frame to frame, and the matrices are
// worked out from them along the chain of parents, so a turned pivot also moves its wheel.
const ModelJoint& joint(const Car& car, int index) { return car.model->joints[static_cast<std::size_t>(index)]; }

TEST(AnimateJoints, BodyLeansUnlessTheTypeSaysOtherwise) {
  struct Case {
    std::uint32_t flags;
    // Flag 4 wins over flag 8: with both set, as in 12, the body does not lean.
    float k;  // 0: no lean
  } cases[] = {{0, 0.35f}, {4, 0.0f}, {8, 0.15f}, {12, 0.0f}};
  for (const Case& c : cases) {
    auto type = testing::makeCarBlueprint(c.flags);
    Car car = testing::makeCar(*type);
    // Copied before animating, because the joint is changed in place.
    const Matrix4 bind = joint(car, kBodyJoint).absolute;
    car.localAcceleration = {2.0f, 0.0f, -3.0f};
    animateJoints(car, 0.1f);
    const ModelJoint& body = joint(car, kBodyJoint);
    // eases at 5 per second toward pitch -k aLong and roll k aLat
    EXPECT_FLOAT_EQ(body.animRotation.x, -c.k * 2.0f * 0.5f) << "flags " << c.flags;
    EXPECT_FLOAT_EQ(body.animRotation.z, c.k * -3.0f * 0.5f) << "flags " << c.flags;
    // Comparing bytes also catches rounding: a body that does not lean must keep its matrix
    // exactly.
    const bool moved = std::memcmp(&bind, &body.absolute, sizeof bind) != 0;
    EXPECT_EQ(moved, c.k != 0.0f) << "flags " << c.flags;
    if (c.k != 0.0f) {
      const Matrix4 expected =
          matrixFromQuaternion(quaternionFromEulerDegrees(body.animRotation.x, 0.0f, body.animRotation.z));
      EXPECT_FLOAT_EQ(body.absolute[1], expected[1]);
      EXPECT_FLOAT_EQ(body.absolute[13], 0.3f);  // the body still sits on its joint
    }
  }
}

TEST(AnimateJoints, WheelsTurnFiftyDegreesPerCarUnitAndStayWithinOneTurn) {
  auto type = testing::makeCarBlueprint();
  Car car = testing::makeCar(*type);
  car.localVelocity.x = 2.0f;
  animateJoints(car, 0.1f);
  // 2 * 50 * 0.1 is 10 degrees, and turning back from 0 wraps to 350.
  EXPECT_FLOAT_EQ(joint(car, 9).animRotation.y, 350.0f);  // front wheels turn back about y
  EXPECT_FLOAT_EQ(joint(car, 10).animRotation.y, 350.0f);
  EXPECT_FLOAT_EQ(joint(car, 7).animRotation.x, 10.0f);  // rear wheels forward about x
  EXPECT_FLOAT_EQ(joint(car, 8).animRotation.x, 10.0f);

  // A tiny step back from 0 wraps to just below 360 in double, which is 360 as a
  // float: it must come out as 0.
  for (float speed : {1e-9f, -1e-9f, 41.8f, -37.0f, 1234.5f}) {
    // A new car for each speed starts its wheels at 0, where the tiny steps matter. The highest
    // speed turns them about 2037 degrees a frame, so taking off a single turn would not be
    // enough.
    Car fresh = testing::makeCar(*type);
    fresh.localVelocity.x = speed;
    for (int frame = 0; frame < 200; ++frame) {
      animateJoints(fresh, 0.033f);
      for (int wheel : {7, 8}) {
        ASSERT_GE(joint(fresh, wheel).animRotation.x, 0.0f);
        ASSERT_LT(joint(fresh, wheel).animRotation.x, 360.0f) << speed;
      }
      for (int wheel : {9, 10}) {
        ASSERT_GE(joint(fresh, wheel).animRotation.y, 0.0f);
        ASSERT_LT(joint(fresh, wheel).animRotation.y, 360.0f) << speed;
      }
    }
  }
}

TEST(AnimateJoints, BothPivotsTakeTheSteeringTurnAndCarryTheFrontWheels) {
  auto type = testing::makeCarBlueprint();
  Car car = testing::makeCar(*type);
  car.steerAngle = 0.1f;
  animateJoints(car, 0.05f);
  // About -17.2 degrees for a steering angle of 0.1.
  const float degrees = static_cast<float>(-3.0f * 0.1f * kRadiansToDegrees);
  EXPECT_FLOAT_EQ(joint(car, kRightPivotJoint).animRotation.z, degrees);
  EXPECT_EQ(joint(car, kLeftPivotJoint).animRotation.z, 0.0f);  // never written
  const Matrix4 turn = matrixFromEulerDegrees(0.0f, 0.0f, degrees);
  // These four elements hold the turn about z. The left pivot has it too, although its own angle
  // stays 0.
  for (int pivot : {kLeftPivotJoint, kRightPivotJoint})
    for (int e : {0, 1, 4, 5}) EXPECT_EQ(joint(car, pivot).animMatrix[e], turn[e]) << pivot;
  // The front wheel hangs 0.05 beside its pivot, now turned about z.
  const Matrix4& wheel = joint(car, 9).absolute;
  EXPECT_NEAR(wheel[12], 0.35f + 0.05f * turn[0], 1e-6);
  EXPECT_NEAR(wheel[13], 0.15f + 0.05f * turn[1], 1e-6);
  // Once the matrices are up to date, no joint may be left marked.
  for (std::uint8_t flag : car.model->dirty) EXPECT_EQ(flag, 0);
}

TEST(AnimateJoints, ModelWithFewerJointsAnimatesWhatItHas) {
  auto type = testing::makeCarBlueprint();
  Car car = testing::makeCar(*type);
  car.model->joints.resize(8);
  // There is one flag for each joint, so both lists are cut to the same length. Joint 7 is then
  // the last, and the wheels after it must be skipped.
  car.model->dirty.resize(8);
  car.localVelocity.x = 2.0f;
  car.localAcceleration = {1.0f, 0.0f, 1.0f};
  animateJoints(car, 0.1f);
  EXPECT_FLOAT_EQ(joint(car, 7).animRotation.x, 10.0f);

  Car bare;
  // A car without a model is left as it is.
  animateJoints(bare, 0.1f);
  EXPECT_EQ(bare.model, nullptr);
}

}  // namespace
}  // namespace skid
