// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "sim/camera_director.h"

#include <gtest/gtest.h>

#include <set>

#include "render/camera_view.h"
#include "render/gl_state.h"
#include "core/process_state.h"
#include "sim/world.h"
#include "platform/seam/gl.h"
#include "support/gl_fixture.h"

namespace skid {
namespace {

// Steps the camera through simulated time and checks which shot it picks, how long the shot lasts
// and how the eye glides to its target. Each step sets the projection and then updates the camera,
// which keeps its mode, timer, speed and targets in the world between steps. Shots are drawn from
// the random generator of the process state, which all tests share, so the tests that depend on
// draws seed it first. Mode and timer are also set by hand where a test wants to start in the
// middle of a shot.
class CameraDirectorTest : public testing::GlTest {
 protected:
  CameraDirectorTest() : GlTest(80, 60) {}
  void frame(World& world, float dt) {
    setProjection(800, 600, 3000);
    updateCamera(world, dt);
  }
};

// A car that the car shots can follow: a body joint and a footprint.
void addCar(World& world, Vec3 position) {
  Car& car = world.cars.emplace_back();
  car.position = position;
  car.model = std::make_unique<CarSkeleton>();
  car.model->joints.resize(12);
  car.model->boundsMin = {-1, 0, -2};
  car.model->boundsMax = {1, 1.5f, 2};
}

TEST_F(CameraDirectorTest, FirstFrameLocksTheTopViewForFifteenSeconds) {
  World world;
  processState().random.seed(5);
  frame(world, 1.0f);
  // The first step of 1 s and 139 steps of 0.1 s make 14.9 s, just inside the fifteen.
  for (int i = 0; i < 139; ++i) {
    EXPECT_TRUE(equals(world.camera.eye, Vec3{0, 40, 0}));
    EXPECT_TRUE(equals(world.camera.up, Vec3{0, 0, -1}));
    EXPECT_TRUE(equals(world.camera.lookAt, Vec3{0, 0, 0}));
    frame(world, 0.1f);
  }
  EXPECT_EQ(world.camera.mode, TopView);
  // A seeded generator has its seed as its state until the first draw, so 5 proves that none was
  // made.
  EXPECT_EQ(processState().random.state(), 5u);  // nothing drawn yet
}

TEST_F(CameraDirectorTest, ShotsAlternateWithTheTopViewForTheirDurations) {
  World world;
  addCar(world, {3, 0, 4});
  addCar(world, {-5, 0, 1});
  world.carScale = 0.5f;
  processState().random.seed(99);
  std::set<int> seen;
  int previous = world.camera.mode;
  int transitions = 0;
  // The limit on frames ends the loop if the camera sticks in one shot; the count after the loop
  // then fails.
  for (int i = 0; i < 60000 && transitions < 200; ++i) {
    const float before = world.camera.modeTimer;
    frame(world, 0.1f);
    // The timer only runs down during a shot, so a rise marks the frame in which a new one began.
    if (world.camera.modeTimer <= before) continue;  // no new shot this frame
    ++transitions;
    const int mode = world.camera.mode;
    seen.insert(mode);
    if (previous != TopView) {
      EXPECT_EQ(mode, TopView);
      EXPECT_GE(world.camera.modeTimer, 20);
      EXPECT_LE(world.camera.modeTimer, 29);
    } else {
      EXPECT_GE(world.camera.modeTimer, 20);
      EXPECT_LE(world.camera.modeTimer, 39);
    }
    EXPECT_FLOAT_EQ(world.camera.targetSpeed, mode == CarOrbit || mode == CarMounted ? 10.0f
                                              : mode == Roadside                     ? 7.5f
                                                                                     : 2.0f);
    EXPECT_LT(world.camera.targetCar, 2);
    previous = mode;
  }
  EXPECT_EQ(transitions, 200);
  // The top view counts as one of the six, since every return to it is recorded too.
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(CameraDirectorTest, WithoutCarsOnlyTheTopViewAndTheOrbitsAreShown) {
  World world;
  processState().random.seed(3);
  for (int i = 0; i < 30000; ++i) {
    frame(world, 0.1f);
    // The comparison leans on the order of the modes: the car shots must have higher values than
    // TumblingOrbit.
    EXPECT_LE(world.camera.mode, TumblingOrbit);
  }
}

TEST_F(CameraDirectorTest, TopViewSettlesAfterFiveSecondsAndTheGlideCanLandInOneFrame) {
  World world;
  world.camera.mode = TiltedOrbit;
  // Less than one step is left, so the next frame ends the orbit.
  world.camera.modeTimer = 0.05f;
  world.camera.eye = {10, 20, 30};
  world.camera.up = {0, 1, 0};
  processState().random.seed(11);
  frame(world, 0.1f);  // back to the top view
  EXPECT_EQ(world.camera.mode, TopView);
  // These 49 steps make 4.9 s, so the eye must still be on its way; the two after them pass 5 s
  // even if the sum of the steps is rounded.
  for (int i = 0; i < 49; ++i) frame(world, 0.1f);
  EXPECT_FALSE(equals(world.camera.eye, Vec3{0, 40, 0}));
  frame(world, 0.1f);
  frame(world, 0.1f);
  EXPECT_TRUE(equals(world.camera.eye, Vec3{0, 40, 0}));
  EXPECT_TRUE(equals(world.camera.up, Vec3{0, 0, -1}));

  // dt x speed = 1 puts the point looked at right on its target.
  world.camera.speed = world.camera.targetSpeed = 10;
  world.camera.lookTarget = {1, 2, 3};
  frame(world, 0.1f);
  EXPECT_NEAR(world.camera.lookAt.x, 1, 1e-6);
  EXPECT_NEAR(world.camera.lookAt.z, 3, 1e-6);
}

TEST_F(CameraDirectorTest, AnEyeTargetBelowTheGroundIsMirroredAbove) {
  World world;
  world.camera.mode = TumblingOrbit;
  world.camera.modeTimer = 100;
  world.camera.eye = {0, 5, 0};
  world.camera.eyeTarget = {0, -30, 0};
  world.camera.speed = world.camera.targetSpeed = 1;
  frame(world, 0.5f);
  // The target of -30 is taken as 30, and half the way from 5 is 17.5. Unmirrored, the eye would
  // end at -12.5.
  EXPECT_NEAR(world.camera.eye.y, 5 + (30 - 5) * 0.5f, 1e-4);
}

}  // namespace
}  // namespace skid
