// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "sim/car.h"
#include "core/process_state.h"
#include "sim/world.h"
#include "support/hand_made_car.h"

namespace skid {
namespace {

TEST(UpdateWorld, NothingMovesOrFadesBeforeTheGroundIsReady) {
  processState().random.seed(5);
  auto type = testing::makeCarBlueprint();
  World world;
  testing::fillWorld(world, *type, 3);
  world.groundReady = false;
  world.cars[1].velocity = {3, 0, 4};
  world.trails[0].active = true;
  world.trails[0].fadeSection = 0;
  world.trails[0].alpha[0] = 0.5f;
  updateWorld(world, 1.0f);
  EXPECT_EQ(world.cars[1].position.x, 0.0f);
  EXPECT_EQ(world.cars[0].state, Waiting);
  EXPECT_EQ(world.trails[0].alpha[0], 0.5f);
  EXPECT_EQ(processState().random.state(), 5u);
}

TEST(UpdateWorld, CarsDoAllThreeStepsOneAfterAnother) {
  processState().random.seed(11);
  auto type = testing::makeCarBlueprint();
  World world;
  testing::fillWorld(world, *type, 2);
  // Car 1 waits at the origin; car 0 drives into it from behind.
  testing::placeDriving(world.cars[0], {0.0f, 0.0f, -3.4f}, 20.0f);
  world.cars[0].destination = {0.0f, 0.0f, 100.0f};
  world.cars[0].destinationTimer = 50.0f;
  world.cars[0].throttle = 100.0f;
  int frames = 0;
  while (world.cars[1].velocity.z == 0.0f && frames < 10) {
    updateWorld(world, 0.02f);
    ++frames;
  }
  EXPECT_LT(frames, 10);
  EXPECT_GT(world.cars[1].velocity.z, 0.0f);  // pushed forward by the contact of car 0
}

TEST(UpdateWorld, LongRunOfAHundredCarsStaysFiniteAndNearTheGround) {
  processState().random.seed(20261214);
  auto type = testing::makeCarBlueprint();
  World world;
  testing::fillWorld(world, *type, 100);
  const float s = world.carScale, hx = world.groundHalfWidth, hz = world.groundHalfDepth;
  const float reach = 3.0f * 2.0f * hx;
  float farthest = 0.0f;
  bool skidded = false;
  for (int frame = 0; frame < 10000; ++frame) {
    updateWorld(world, 1.0f / 30.0f);
    for (const Car& car : world.cars) {
      const float values[] = {car.position.x,    car.position.z,    car.velocity.x,
                              car.velocity.z,    car.heading,       car.yawRate,
                              car.steerAngle,    car.throttle,      car.brake,
                              car.frontSlip,     car.rearSlip,      car.destination.x,
                              car.destination.z, car.orientation.y, car.model->joints[kBodyJoint].absolute[0]};
      for (float value : values) ASSERT_TRUE(std::isfinite(value)) << "frame " << frame;
      farthest = std::max({farthest, std::fabs(car.position.x * s), std::fabs(car.position.z * s)});
      ASSERT_LT(std::hypot(car.position.x * s, car.position.z * s), reach) << "frame " << frame;
    }
    skidded = skidded || std::any_of(world.trails.begin(), world.trails.end(),
                                     [](const SkidTrail& trail) { return trail.lastSection > 0; });
  }
  EXPECT_TRUE(std::all_of(world.cars.begin(), world.cars.end(), [](const Car& car) { return car.state == Driving; }));
  EXPECT_TRUE(skidded);
  EXPECT_GT(farthest, hz);  // they did come in from beyond the edges
}

// Driving numbers far beyond any sensible car: the light car and the huge
// throttle would make the drag overshoot, the quick wheel swing past its target.
TEST(UpdateWorld, WildDrivingNumbersStayFiniteAtEveryFrameTime) {
  struct Case {
    const char* what;
    std::int32_t maxThrottle, mass, steerRate;
  } cases[] = {
      {"huge throttle", INT32_MAX, 1500, 8},     {"throttle of ten million", 10000000, 1500, 8},
      {"backward throttle", INT32_MIN, 1500, 8}, {"feather-light car", 100, 1, 8},
      {"huge mass", 100, INT32_MAX, 8},          {"quickest steering", 100, 1500, 255},
      {"all at once", INT32_MAX, 1, 255},
  };
  for (const Case& c : cases) {
    for (float t : {1.0f / 30.0f, 0.1f}) {
      SCOPED_TRACE(::testing::Message() << c.what << " at t = " << t);
      processState().random.seed(3);
      auto type = testing::makeCarBlueprint();
      type->maxThrottle = c.maxThrottle;
      type->mass = c.mass;
      type->steerRate = c.steerRate;
      World world;
      testing::fillWorld(world, *type, 6);
      for (int frame = 0; frame < 300; ++frame) updateWorld(world, t);
      for (const Car& car : world.cars) {
        for (float value : {car.position.x, car.position.z, car.velocity.x, car.velocity.z, car.heading, car.yawRate,
                            car.steerAngle, car.orientation.y, car.model->joints[9].animRotation.y})
          ASSERT_TRUE(std::isfinite(value));
        EXPECT_LE(std::fabs(car.orientation.y), 360.0f);
      }
    }
  }
}

}  // namespace
}  // namespace skid
