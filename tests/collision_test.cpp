// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>

#include "sim/car.h"
#include "core/process_state.h"
#include "sim/world.h"
#include "support/hand_made_car.h"

namespace skid {
namespace {

// Car 0 at the origin facing +Z, car scale 0.5: world = 0.5 x car units. The
// footprint is x in (-0.45, 0.45), z in (-0.9, 0.9), world units.
class Collision : public ::testing::Test {
 protected:
  void SetUp() override {
    processState().random.seed(99);
    type_ = testing::makeCarBlueprint();
    testing::fillWorld(world_, *type_, 3);
    for (Car& car : world_.cars) testing::placeDriving(car, {0, 0, 0}, 0.0f);
    world_.cars[1].position = {100, 0, 100};
    world_.cars[2].position = {-100, 0, 100};
  }
  Car& car(int i) { return world_.cars[static_cast<std::size_t>(i)]; }
  // Places car i at world (x, z) turned by heading degrees.
  void place(int i, float x, float z, float headingDegrees = 0.0f) {
    car(i).position = {x / world_.carScale, 0.0f, z / world_.carScale};
    car(i).orientation.y = headingDegrees;
    car(i).rotation = matrixFromEulerDegrees(0.0f, headingDegrees, 0.0f);
  }

  std::unique_ptr<CarBlueprint> type_;
  World world_;
};

TEST_F(Collision, CornerTestIsStrict) {
  place(1, 0.1f, 1.8f);  // its rear corners lie exactly on the car's front bound
  car(1).velocity = {0, 0, 3};
  EXPECT_FALSE(collide(car(0), world_));
  EXPECT_EQ(car(1).velocity.z, 3.0f);

  place(1, 0.1f, 1.79f);
  EXPECT_TRUE(collide(car(0), world_));
}

TEST_F(Collision, CrossingWithoutACornerInsideIsNoContact) {
  place(1, 0.0f, 0.5f, 90.0f);  // at right angles through each other's middles
  EXPECT_FALSE(collide(car(0), world_));
}

TEST_F(Collision, ContactPushesApartAndDampsBothCars) {
  place(1, 0.6f, 1.6f);
  car(1).localVelocity = {3.0f, 0.0f, 4.0f};
  car(1).velocity = {1.0f, 0.0f, 2.0f};
  car(0).velocity = {0.0f, 0.0f, 4.0f};
  const Vec3 delta = subtract(car(0).position, car(1).position);
  ASSERT_TRUE(collide(car(0), world_));
  EXPECT_FLOAT_EQ(car(1).velocity.x, (1.0f - delta.x) * 0.75f);
  EXPECT_FLOAT_EQ(car(1).velocity.z, (2.0f - delta.z) * 0.75f);
  EXPECT_FLOAT_EQ(car(0).velocity.x, delta.x * 0.75f);
  EXPECT_FLOAT_EQ(car(0).velocity.z, (4.0f + delta.z) * 0.75f);
  EXPECT_EQ(car(1).slipKick.x, 0.0f);  // the other car only changes speed
  EXPECT_EQ(car(1).slipKick.z, 0.0f);
}

// The kick takes the other car's own speed (5 here) on the axle of the half its
// corner entered, negated on the right (k.x > 0), and half of it the other way
// on the other axle.
TEST_F(Collision, KickSideFollowsWhereTheCornerEntered) {
  struct Case {
    float x, z;  // world position of car 1
    float kickX, kickZ;
  } cases[] = {
      {0.6f, 1.6f, -5.0f, 2.5f},    // corner 1 at (0.15, 0.7): front, right
      {-0.6f, 1.6f, 5.0f, -2.5f},   // corner 2 at (-0.15, 0.7): front, left
      {0.6f, -1.6f, 2.5f, -5.0f},   // corner 3 at (0.15, -0.7): rear, right
      {-0.6f, -1.6f, -2.5f, 5.0f},  // corner 4 at (-0.15, -0.7): rear, left
  };
  for (const Case& c : cases) {
    SetUp();
    place(1, c.x, c.z);
    car(1).localVelocity = {3.0f, 0.0f, 4.0f};
    ASSERT_TRUE(collide(car(0), world_)) << c.x << ", " << c.z;
    EXPECT_FLOAT_EQ(car(0).slipKick.x, c.kickX) << c.x << ", " << c.z;
    EXPECT_FLOAT_EQ(car(0).slipKick.z, c.kickZ) << c.x << ", " << c.z;
  }
}

TEST_F(Collision, ContactAtTheSamePositionOnlyDamps) {
  auto small = testing::makeCarSkeleton();
  small->boundsMin = {-0.2f, 0.0f, -0.4f};
  small->boundsMax = {0.2f, 0.6f, 0.4f};
  car(1).model = std::move(small);
  place(1, 0.0f, 0.0f);
  car(1).velocity = {2.0f, 0.0f, 4.0f};
  car(0).velocity = {0.0f, 0.0f, 8.0f};
  ASSERT_TRUE(collide(car(0), world_));
  EXPECT_EQ(car(1).velocity.x, 1.5f);
  EXPECT_EQ(car(1).velocity.z, 3.0f);
  EXPECT_EQ(car(0).velocity.z, 6.0f);
}

TEST_F(Collision, SwervesFromACarAheadToAPointSixtySCarUnitsAway) {
  place(1, 0.0f, 3.0f);  // ahead on the axis, no corner inside
  car(0).velocity = {0.0f, 0.0f, 10.0f};
  car(0).throttle = 80.0f;
  EXPECT_FALSE(collide(car(0), world_));
  // 60 S car units = 15 world units straight away from car 1
  EXPECT_FLOAT_EQ(car(0).destination.x, 0.0f);
  EXPECT_FLOAT_EQ(car(0).destination.z * world_.carScale, -15.0f);
  EXPECT_GE(car(0).destinationTimer, 1.0f);
  EXPECT_LE(car(0).destinationTimer, 5.9f + 1e-5f);
  EXPECT_FLOAT_EQ(car(0).brake, 68.0f);
  EXPECT_GE(car(0).brakeTimer, 0.25f);
  EXPECT_LE(car(0).brakeTimer, 1.24f + 1e-5f);
}

TEST_F(Collision, NoSwerveWhenStillBehindAsideOrSlow) {
  struct Case {
    float x, z, speed;
  } cases[] = {
      {0.0f, 3.0f, 0.0f},    // standing still
      {0.0f, -3.0f, 10.0f},  // behind
      {1.4f, 3.0f, 10.0f},   // off the line of travel (3 x 0.45 = 1.35)
      {0.0f, 3.0f, 3.4f},    // 1.5 x 0.5 x 3.4^2 is below the 9 of the distance
  };
  for (const Case& c : cases) {
    SetUp();
    place(1, c.x, c.z);
    car(0).velocity = {0.0f, 0.0f, c.speed};
    car(0).destination = {7.0f, 0.0f, 7.0f};
    const std::uint32_t before = processState().random.state();
    EXPECT_FALSE(collide(car(0), world_));
    EXPECT_EQ(car(0).destination.x, 7.0f) << c.x << ", " << c.z << ", " << c.speed;
    EXPECT_EQ(processState().random.state(), before);
  }
}

TEST_F(Collision, ContactEndsThePass) {
  place(1, 0.6f, 1.6f);  // touching
  place(2, 0.0f, 3.0f);  // ahead, would make car 0 swerve
  car(0).velocity = {0.0f, 0.0f, 10.0f};
  car(0).destination = {7.0f, 0.0f, 7.0f};
  const std::uint32_t before = processState().random.state();
  EXPECT_TRUE(collide(car(0), world_));
  EXPECT_EQ(car(0).destination.x, 7.0f);
  EXPECT_EQ(processState().random.state(), before);

  // The other way round, the swerve comes first and the contact still follows.
  SetUp();
  place(2, 0.6f, 1.6f);
  place(1, 0.0f, 3.0f);
  car(0).velocity = {0.0f, 0.0f, 10.0f};
  EXPECT_TRUE(collide(car(0), world_));
  EXPECT_NE(processState().random.state(), before);
}

TEST_F(Collision, WaitingCarAtTheOriginIsAnObstacle) {
  car(1).state = Waiting;
  car(1).position = {};
  place(0, 0.1f, -1.6f);
  EXPECT_TRUE(collide(car(0), world_));
  EXPECT_NE(car(1).velocity.z, 0.0f);
}

}  // namespace
}  // namespace skid
