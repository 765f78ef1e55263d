// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <cmath>

#include "sim/car.h"
#include "core/process_state.h"
#include "sim/world.h"

namespace skid {

namespace {

// Damping of both cars' velocities at a contact.
constexpr float kContactDamping = 0.75f;
// How far (in S car units) a swerving car aims away from the car ahead.
constexpr float kSwerveDistance = 60.0f;

bool strictlyInside(Vec3 k, const CarSkeleton& footprint) {
  return footprint.boundsMin.x < k.x && k.x < footprint.boundsMax.x && footprint.boundsMin.z < k.z &&
         k.z < footprint.boundsMax.z;
}

// The first corner of other's footprint inside the car's footprint, in the car's
// frame; false when none is. Only other's corners are tested.
bool findCornerInside(const Car& car, Vec3 p, const Car& other, Vec3 q, Vec3& corner) {
  const Vec3 lo = other.model->boundsMin;
  const Vec3 hi = other.model->boundsMax;
  const Vec3 corners[4] = {{lo.x, 0.0f, lo.z}, {hi.x, 0.0f, lo.z}, {lo.x, 0.0f, hi.z}, {hi.x, 0.0f, hi.z}};
  for (const Vec3& c : corners) {
    const Vec3 offset = rotateVector(other.rotation, c);
    const Vec3 w{q.x + offset.x, q.y + offset.y, q.z + offset.z};
    const Vec3 k = inverseRotateVector(car.rotation, subtract(w, p));
    if (strictlyInside(k, *car.model)) {
      corner = k;
      return true;
    }
  }
  return false;
}

void damp(Vec3& v) { v = {v.x * kContactDamping, v.y * kContactDamping, v.z * kContactDamping}; }

// Pushes the two cars apart and kicks the car's slip angles on the axle whose
// half the corner entered, so that it spins out over the next frames.
void answerContact(Car& car, Car& other, Vec3 k) {
  const Vec3 delta = subtract(car.position, other.position);
  other.velocity = subtract(other.velocity, delta);
  damp(other.velocity);
  car.velocity.add(delta.x, delta.y, delta.z);
  damp(car.velocity);

  const float v = length(other.localVelocity);
  const float kick = k.x > 0.0f ? -v : v;
  if (k.z < 0.0f) {
    car.slipKick.z = kick;
    car.slipKick.x = -0.5f * car.slipKick.z;
  } else if (k.z > 0.0f) {
    car.slipKick.x = kick;
    car.slipKick.z = -0.5f * car.slipKick.x;
  }
}

// Brakes and heads straight away from the car ahead for a short while.
void swerve(Car& car, Vec3 p, Vec3 q, float s) {
  Vec3 away = subtract(q, p);
  away.normalize();
  car.destination = subtract(car.position, away.scaled(kSwerveDistance * s));
  car.destinationTimer = static_cast<float>(processState().random.below(50) * 0.1 + 1.0);
  car.brake = car.throttle * 0.85f;
  car.brakeTimer = static_cast<float>(processState().random.below(100) * 0.01 + 0.25);
}

}  // namespace

bool collide(Car& car, World& world) {
  if (!car.model) return false;
  const float s = world.carScale;
  const Vec3 p = car.position.scaled(s);
  const float carLength = car.model->boundsMax.z - car.model->boundsMin.z;
  const float contactRangeSquared = 4.0f * carLength * carLength;
  const float avoidRangeSquared = 1.5f * s * lengthSquared(car.velocity);

  for (Car& other : world.cars) {
    if (&other == &car || !other.model) continue;
    const Vec3 q = other.position.scaled(s);
    const float d2 = distanceSquared(q, p);

    Vec3 corner;
    if (d2 < contactRangeSquared && findCornerInside(car, p, other, q, corner)) {
      answerContact(car, other, corner);
      return true;
    }

    if (d2 < avoidRangeSquared) {
      const Vec3 k = inverseRotateVector(car.rotation, subtract(q, p));
      if (k.z > 0.0f && std::fabs(k.x) < 3.0f * car.model->boundsMax.x) swerve(car, p, q, s);
    }
  }
  return false;
}

}  // namespace skid
