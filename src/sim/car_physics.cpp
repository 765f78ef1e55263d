// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <cmath>

#include "sim/car.h"

namespace skid {

namespace {

// Below this speed (car units per second) along either axis a car without
// throttle stops turning, so a car at rest does not creep round on its slip.
constexpr float kCoastingSpeed = 0.2f;

float sideForce(float stiffness, float slip, float weight) {
  return std::clamp(-stiffness * slip, -2.0f, 2.0f) * weight;
}

// The drag on one axis, which grows with the square of the speed. Taken at the
// speed the step starts with, it is stable only while one step cannot carry the
// speed past the point where the forces balance: t times the drag's slope at most
// the mass. Beyond that (a light car, a huge throttle, a long frame) the speed
// would swing wider every frame, so the drag is taken at the speed the step ends
// with, which never overshoots.
float resistance(float speed, float otherForce, float mass, float t) {
  const float perSpeed = std::fabs(speed) * 5.0f + 30.0f;
  const float slope = perSpeed + std::fabs(speed) * 5.0f;
  if (t * slope <= mass) return -perSpeed * speed;
  const float endSpeed = (speed + t * otherForce / mass) / (1.0f + t * perSpeed / mass);
  return -perSpeed * endSpeed;
}

float directionOf(float speed) { return speed > 0.0f ? 1.0f : (speed < 0.0f ? -1.0f : 0.0f); }

}  // namespace

void physicsStep(Car& car, float t) {
  const float sn = std::sin(car.heading);
  const float cs = std::cos(car.heading);
  const float vLong = sn * car.velocity.x + cs * car.velocity.z;
  const float vLat = cs * car.velocity.x - sn * car.velocity.z;
  car.localVelocity = {vLong, 0.0f, vLat};

  float yawTerm = 0.0f;
  float sideSlip = 0.0f;
  if (vLong != 0.0f) {
    yawTerm = std::atan2(car.yawRate * car.wheelBase * 0.5f, vLong);
    sideSlip = std::atan2(vLat, vLong);
  }
  car.frontSlip = sideSlip + yawTerm - car.steerAngle - car.slipKick.x;
  car.rearSlip = sideSlip - yawTerm - car.slipKick.z;

  car.slipKick.x += -car.slipKick.x * t * 10.0f;
  car.slipKick.y += -car.slipKick.y * t * 10.0f;
  car.slipKick.z += -car.slipKick.z * t * 10.0f;

  const float weight = car.mass * 4.9f;
  const float latFront = sideForce(5.0f, car.frontSlip, weight);
  const float latRear = sideForce(5.2f, car.rearSlip, weight);

  const float traction = (car.throttle - directionOf(vLong) * car.brake) * 100.0f;
  const float frontGrip = std::cos(car.steerAngle) * latFront;
  const float forceLong = traction + resistance(vLong, traction, car.mass, t);
  const float forceLat = frontGrip + resistance(vLat, frontGrip + latRear, car.mass, t) + latRear;
  const float aLong = forceLong / car.mass;
  const float aLat = forceLat / car.mass;
  car.localAcceleration = {aLong, 0.0f, aLat};

  const float ax = sn * aLong + cs * aLat;
  const float az = cs * aLong - sn * aLat;
  car.velocity.x += t * ax;
  car.velocity.z += t * az;
  car.position.x += t * car.velocity.x;
  car.position.z += t * car.velocity.z;

  car.yawRate += t * (latFront * car.cgToFrontAxle - latRear * car.cgToRearAxle) / car.inertia;

  if (car.throttle == 0.0f && (std::fabs(vLong) <= kCoastingSpeed || std::fabs(vLat) <= kCoastingSpeed)) {
    car.localAcceleration = {};
    return;
  }

  car.heading += t * car.yawRate;
  const float degrees = withoutWholeTurns(static_cast<float>(car.heading * kRadiansToDegrees));
  car.orientation = {0.0f, degrees, 0.0f};
  car.rotation = matrixFromEulerDegrees(car.orientation.x, car.orientation.y, car.orientation.z);
}

}  // namespace skid
