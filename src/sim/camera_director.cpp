// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "sim/camera_director.h"

#include <cmath>

#include "sim/car_blueprint.h"
#include "core/process_state.h"
#include "sim/world.h"

namespace skid {
namespace {

// What the car shots need to know of the followed car, in world units.
struct FollowedCar {
  Vec3 position;     // carScale x the car's position
  Matrix4 rotation;  // the car's heading
  Matrix4 body;      // heading times the body joint: leans with the body
  Vec3 boundsMax;
  Vec3 boundsMin;
};

// An index outside the fleet gives a default-constructed result instead of reading past the cars.
// Joints and bounds are optional too: without joints the body matrix is just the heading, and the
// bounds come from the car type's skeleton before the car's own model.
FollowedCar followedCar(const World& world, int index) {
  FollowedCar followed;
  if (index < 0 || index >= world.carCount()) return followed;
  const Car& car = world.cars[static_cast<std::size_t>(index)];
  followed.position = scale(car.position, world.carScale);
  followed.rotation = car.rotation;
  followed.body = car.rotation;
  if (car.model && !car.model->joints.empty())
    followed.body = multiply(car.rotation, car.model->joints.back().absolute);
  const CarSkeleton* bounds = car.carType && car.carType->skeleton ? car.carType->skeleton.get() : car.model.get();
  if (bounds) {
    followed.boundsMax = bounds->boundsMax;
    followed.boundsMin = bounds->boundsMin;
  }
  return followed;
}

Vec3 plus(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// Turns v about the world origin by rate times dt, so its length, the orbit's radius, is kept. A
// rate of 10 with dt 0.1 turns it by 1 degree.
void spin(Vec3& v, Vec3 rates, float dt) {
  v = rotateVector(matrixFromEulerDegrees(rates.x * dt, rates.y * dt, rates.z * dt), v);
}

// Whole degrees per second from -20 to 19; 0 is possible and leaves that axis still.
float randomSpinRate() { return static_cast<float>(processState().random.below(40) - 20); }

// Chooses one of five mounts, sized from the car's bounds. Offset and aim are both in the body
// frame, and followShot turns them into world space every frame. Only aim is stretched there, by
// 7.5 times the car scale, so it serves as a direction to look along rather than a spot on the
// car.
void placeCarMountedCamera(CameraDirector& camera, const FollowedCar& car) {
  const Vec3 mx = car.boundsMax, mn = car.boundsMin;
  camera.aim = {0, 0, mx.z};
  switch (processState().random.below(5)) {
    case 0: {
      const float side = processState().random.below(2) == 0 ? mx.x : mn.x;
      camera.offset = {1.5f * side, 0.75f * mx.y, 0.5f * mn.z};
      break;
    }
    case 1: camera.offset = {0, 2 * mx.y, 1.5f * mn.z}; break;
    case 2:
      // This mount sits ahead of the front bound, so its aim is reversed to look back over the
      // car.
      camera.offset = {0, 1.5f * mx.y, 2.5f * mx.z};
      camera.aim = {0, 0, -mx.z};
      break;
    case 3: camera.offset = {0, 1.5f * mx.y, 2.5f * mn.z}; break;
    default:
      camera.offset = {0, 0.1f, 0};
      camera.aim = {0, 0.1f, mx.z};
      break;
  }
}

void placeRoadsideCamera(CameraDirector& camera, const FollowedCar& car, float carScale, int distanceRange,
                         bool drawHeight) {
  // For this shot aim.x is the time until the next move, 3.0 to 7.9 seconds.
  camera.aim.x = static_cast<float>(processState().random.below(50)) * 0.1f + 3.0f;
  const int d = processState().random.below(distanceRange);
  const int h = drawHeight ? processState().random.below(6) : 0;
  // The spot lies straight ahead of the car along its heading. A range of 30 gives 10 to 39 units
  // before scaling, so the car drives toward a camera that stays put.
  const Vec3 local{0, static_cast<float>(h) * carScale + 0.5f * car.boundsMax.y, static_cast<float>(d + 10) * carScale};
  camera.eyeTarget = plus(car.position, rotateVector(car.rotation, local));
}

// With no car on the ground the car shots have nothing to follow; their draws
// map onto the top view and the two orbits instead.
std::int32_t shotFor(int draw, int carCount) { return carCount > 0 ? draw : draw % 3; }

// Sets only what the new shot needs; the remaining fields carry over from the shot before. It
// relies on updateCamera having already set the default targetSpeed, which the car shots replace.
void startShot(CameraDirector& camera, const World& world) {
  RandomGenerator& random = processState().random;
  switch (camera.mode) {
    case TopView:
      camera.eyeTarget = {0, 40, 0};
      camera.lookTarget = {0, 0, 0};
      camera.upTarget = {0, 0, -1};
      camera.settleTimer = 5;
      break;
    case TiltedOrbit: {
      // An orbit is entered only from the top view, so eyeTarget is still (0, 40, 0) here. Tilting
      // it by 20 to 79 degrees keeps the distance of 40 and gives the spin about y a circle to
      // follow.
      const float tilt = static_cast<float>(20 + random.below(60));
      rotateEulerDegrees(camera.eyeTarget, tilt, 0, 0);
      camera.spinRate = {0, randomSpinRate(), 0};
      break;
    }
    case TumblingOrbit:
      camera.spinRate.z = randomSpinRate();
      camera.spinRate.y = randomSpinRate();
      camera.spinRate.x = randomSpinRate();
      break;
    case CarOrbit: {
      camera.offset = {0, 0, 10};
      const float c = static_cast<float>(random.below(360));
      const float b = static_cast<float>(random.below(360));
      const float a = static_cast<float>(random.below(360));
      rotateEulerDegrees(camera.offset, a, b, c);
      camera.spinRate.z = randomSpinRate();
      camera.spinRate.y = randomSpinRate();
      camera.spinRate.x = randomSpinRate();
      // shotFor lets a car shot through only when there is at least one car, so the range drawn
      // from is never empty.
      camera.targetCar = random.below(world.carCount());
      camera.targetSpeed = 10;
      break;
    }
    case CarMounted:
      camera.targetCar = random.below(world.carCount());
      placeCarMountedCamera(camera, followedCar(world, camera.targetCar));
      camera.targetSpeed = 10;
      break;
    case Roadside:
      camera.targetSpeed = 7.5f;
      // No car is drawn here: the shot stays with the targetCar chosen by the last orbit or
      // mounted shot, or car 0 before any.
      placeRoadsideCamera(camera, followedCar(world, camera.targetCar), world.carScale, 30, false);
      break;
    default: break;
  }
}

void followShot(CameraDirector& camera, const World& world, float dt) {
  switch (camera.mode) {
    case TopView:
      camera.settleTimer -= dt;
      // Gliding only approaches its target, so once the 5 seconds are over the eye and up vector
      // are put exactly in place. The timer stays negative, which repeats this each frame until
      // the shot ends.
      if (camera.settleTimer < 0) {
        camera.eye = camera.eyeTarget;
        camera.up = camera.upTarget;
      }
      break;
    case TiltedOrbit:
    case TumblingOrbit:
      spin(camera.eyeTarget, camera.spinRate, dt);
      camera.upTarget = {0, 1, 0};
      break;
    case CarOrbit: {
      const FollowedCar car = followedCar(world, camera.targetCar);
      spin(camera.offset, camera.spinRate, dt);
      camera.upTarget = {0, 1, 0};
      // The offset is added in world axes, not turned with the car, so the orbit is unaffected by
      // the car's steering.
      camera.eyeTarget = plus(plus(car.position, camera.offset), {0, 0.75f * car.boundsMax.y, 0});
      camera.lookTarget = plus(car.position, {0, 0.5f * car.boundsMax.y, 0});
      break;
    }
    case CarMounted: {
      const FollowedCar car = followedCar(world, camera.targetCar);
      // Current and target values are set together, which fixes the view to the leaning body;
      // gliding would let it trail behind the car.
      camera.up = camera.upTarget = rotateVector(car.body, {0, 1, 0});
      camera.eye = camera.eyeTarget = plus(car.position, rotateVector(car.body, camera.offset));
      camera.lookAt = camera.lookTarget =
          plus(car.position, rotateVector(car.body, camera.aim).scaled(7.5f * world.carScale));
      break;
    }
    case Roadside: {
      const FollowedCar car = followedCar(world, camera.targetCar);
      camera.aim.x -= dt;
      // When the time is up the camera heads for a new spot, now 10 to 49 units ahead and raised
      // by a random 0 to 5 units, both times the car scale.
      if (camera.aim.x < 0) placeRoadsideCamera(camera, car, world.carScale, 40, true);
      camera.upTarget = {0, 1, 0};
      camera.lookTarget = plus(car.position, {0, 0.5f * car.boundsMax.y, 0});
      break;
    }
    default: break;
  }
}

// Closes the fraction step of the remaining gap: with a gap of 10 and a step of 0.2 the value
// moves by 2, and a step of 1 lands on the target.
void glideToward(Vec3& value, Vec3 target, float step) {
  value.add((target.x - value.x) * step, (target.y - value.y) * step, (target.z - value.z) * step);
}

}  // namespace

void updateCamera(World& world, float dt) {
  CameraDirector& camera = world.camera;
  camera.modeTimer -= dt;
  if (camera.modeTimer < 0) {
    camera.modeTimer = 20;
    // Every other shot is followed by the top view, which lasts 20 to 29 seconds. From there a
    // draw of 0 to 5 picks the next shot, for 20 to 39 seconds; a draw of 0 stays with the top
    // view.
    if (camera.mode != TopView) {
      camera.mode = TopView;
      camera.modeTimer += static_cast<float>(processState().random.below(10));
    } else {
      camera.mode = shotFor(processState().random.below(6), world.carCount());
      camera.modeTimer += static_cast<float>(processState().random.below(20));
    }
    // Starting from rest lets the camera pull away gently. These defaults must come before
    // startShot, or they would overwrite its targetSpeed of 10 or 7.5.
    camera.speed = 0;
    camera.targetSpeed = 2;
    startShot(camera, world);
  }
  followShot(camera, world, dt);

  // The speed itself is eased, so the glide accelerates: from rest with targetSpeed 2 and dt 0.02
  // it becomes 0.04, and the first step covers only 0.0008 of the gap.
  camera.speed += (camera.targetSpeed - camera.speed) * dt;
  const float step = dt * camera.speed;
  // The eye heads for the mirrored height of a target below the ground.
  glideToward(camera.eye, {camera.eyeTarget.x, std::fabs(camera.eyeTarget.y), camera.eyeTarget.z}, step);
  glideToward(camera.lookAt, camera.lookTarget, step);
  glideToward(camera.up, camera.upTarget, step);
}

}  // namespace skid
