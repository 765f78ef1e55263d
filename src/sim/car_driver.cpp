// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <cmath>

#include "sim/car.h"
#include "sim/skid_trail.h"
#include "sim/car_blueprint.h"
#include "core/process_state.h"
#include "sim/world.h"

namespace skid {

namespace {

// One in this many frames a waiting car comes on stage.
constexpr int kEntryChance = 10;
// A car within 10 car units of its destination picks the next one.
constexpr float kArrivalDistanceSquared = 100.0f;

// A random coordinate on the ground, kept to 90 % of the half extent.
float randomGroundCoordinate(float halfExtent) {
  const int draw = processState().random.below(static_cast<int>(halfExtent * 20.0f));
  return static_cast<float>((draw * 0.1 - halfExtent) * 0.9);
}

// The destinations are scaled by S once more than the cars' positions, so with a
// car scale of 0.5 the cars keep to the middle quarter of the ground.
Vec3 randomDestination(const World& world) {
  const float s = world.carScale;
  const float x = randomGroundCoordinate(world.groundHalfWidth);
  const float z = randomGroundCoordinate(world.groundHalfDepth);
  return {x * s, 0.0f, z * s};
}

// A coordinate anywhere along an edge of the ground, in world units.
float randomAlongEdge(float halfExtent) {
  const int draw = processState().random.below(static_cast<int>(halfExtent * 20.0f + 1.0f));
  return static_cast<float>(draw * 0.1 - halfExtent);
}

// 5 to 9 world units beyond the edge, on either side.
float randomBeyondEdge(float halfExtent) {
  const float beyond = static_cast<float>(processState().random.below(5)) + halfExtent + 5.0f;
  return processState().random.below(2) == 0 ? -beyond : beyond;
}

}  // namespace

void enter(Car& car, World& world) {
  car.state = Driving;
  car.destination = randomDestination(world);

  Vec3 start;
  if (processState().random.below(2) == 0) {  // the front or the back edge
    start.x = randomAlongEdge(world.groundHalfWidth);
    start.z = randomBeyondEdge(world.groundHalfDepth);
  } else {  // the left or the right edge
    start.z = randomAlongEdge(world.groundHalfDepth);
    start.x = randomBeyondEdge(world.groundHalfWidth);
  }
  const float s = world.carScale;
  car.position = {start.x / s, start.y / s, start.z / s};
}

void steer(Car& car, World& world) {
  const float s = world.carScale;
  const float desired = rotationToward(car.position.scaled(s), car.destination.scaled(s)).y;

  // Take the heading the short way round to the desired one.
  float h = car.orientation.y;
  if (std::fabs(h - desired) > 180.0f) {
    if (h > desired)
      h -= 360.0f;
    else if (h < desired)
      h += 360.0f;
  }
  car.orientation.y = h;
  const float err = desired - h;

  const float maxSteer = static_cast<float>(car.carType->maxSteer) * 0.001f;
  if (std::fabs(err) < 20.0f)
    car.steerTarget = 0.001f * err;
  else
    car.steerTarget = err > 0.0f ? maxSteer : -maxSteer;

  // With the destination behind, a fast car eases off to a random cruising
  // throttle every other frame so that it can turn round.
  const std::int32_t maxThrottle = car.carType->maxThrottle;
  const double easedThrottle = maxThrottle * 0.666;
  if (std::fabs(err) > 90.0f && car.throttle > easedThrottle + 20.0)
    car.throttle = static_cast<float>(processState().random.below(static_cast<int>(easedThrottle)) + 20);
  else
    car.throttle = static_cast<float>(maxThrottle);
}

void think(Car& car, float t, World& world) {
  car.brakeTimer -= t;
  if (car.brakeTimer < 0.0f) car.brake = 0.0f;

  if (car.state == Waiting) {
    if (processState().random.below(kEntryChance) == 0 && world.groundReady) enter(car, world);
    return;
  }

  car.destinationTimer -= t;
  steer(car, world);

  const float s = world.carScale;
  const bool arrived =
      distanceSquared(car.destination.scaled(s), car.position.scaled(s)) < s * s * kArrivalDistanceSquared;
  if (car.destinationTimer < 0.0f || arrived) {
    car.destinationTimer = static_cast<float>(processState().random.below(600) * 0.1 + 20.0);
    car.destination = randomDestination(world);
  }

  // A wheel that would follow its target by more than the whole gap in one frame
  // swings past it, wider every frame; it arrives instead.
  const float steerRate = static_cast<float>(car.carType->steerRate);
  if (steerRate * t > 1.0f)
    car.steerAngle = car.steerTarget;
  else
    car.steerAngle += (car.steerTarget - car.steerAngle) * steerRate * t;

  skidStep(car, t, world);
}

}  // namespace skid
