// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "sim/skid_trail.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "sim/car.h"
#include "sim/world.h"

namespace skid {

namespace {

// Seconds between two appended sections; in between the last one follows the wheel.
constexpr float kSectionInterval = 0.075f;
// Slip angles (radians) that start a trail on an axle, and the one that ends it.
constexpr float kFrontSlipStart = 0.5f;
constexpr float kRearSlipStart = 0.35f;
constexpr float kSlipEnd = 0.075f;
// Alpha units per second that a fading section loses.
constexpr float kFadeRate = 10.0f;
// Trails ahead of the hand-out cursor that the fade cursor runs, per car.
constexpr std::int32_t kFadeLeadPerCar = 20;

std::int32_t nextInRing(std::int32_t cursor, std::int32_t count) { return cursor + 1 >= count ? 0 : cursor + 1; }

// The two ends of a section across the wheel at the wheel joint's ground point.
SkidSection sectionAt(const Car& car, const ModelJoint& wheel, float s) {
  const Vec3 c = rotateVector(car.rotation, transformPoint(wheel.absolute, Vec3{}));
  const float wx = s * car.position.x + c.x;
  const float wz = s * car.position.z + c.z;
  const Vec3 o = rotateVector(car.rotation, {0.3f * s, 0.0f, 0.2f * s});
  return {{wx - o.x, 0.01f - o.y, wz - o.z}, {wx + o.x, 0.01f + o.y, wz + o.z}};
}

void extendTrails(Car& car, float t, World& world) {
  car.skidTimer -= t;
  bool advance = false;
  if (car.skidTimer < 0.0f) {
    car.skidTimer = kSectionInterval;
    advance = true;
  }
  for (int w = 0; w < 4; ++w) {
    if (car.wheelTrails[w] < 0) continue;
    const ModelJoint* wheel = carJoint(car, kTrailWheelJoints[w]);
    if (!wheel) continue;
    const SkidSection section = sectionAt(car, *wheel, world.carScale);
    const float alpha = std::fabs(w < 2 ? car.frontSlip : car.rearSlip);
    addSection(world, car.wheelTrails[w], section.first, section.second, alpha, advance);
  }
}

// Starts a trail under each wheel of an axle that slides beyond `start` and lets
// go of them once it grips again.
void startOrEndTrails(Car& car, World& world, float slip, float start, int firstWheel) {
  const float amount = std::fabs(slip);
  if (amount > start) {
    for (int w = firstWheel; w < firstWheel + 2; ++w) {
      if (car.wheelTrails[w] < 0) {
        car.wheelTrails[w] = newTrail(world);
        car.skidTimer = 0.0f;
      }
    }
  } else if (amount < kSlipEnd) {
    car.wheelTrails[firstWheel] = car.wheelTrails[firstWheel + 1] = -1;
  }
}

}  // namespace

std::int32_t trailRingSize(std::int32_t numCars, std::int32_t numSkids) {
  return numCars * 5 + numSkids + numCars * 20;
}

void setUpTrailRing(World& world, std::int32_t numCars, std::int32_t numSkids) {
  world.trailCursor = 0;
  world.trailFadeCursor = numCars * kFadeLeadPerCar;
  world.trails.clear();
  try {
    world.trails.resize(static_cast<std::size_t>(std::max(trailRingSize(numCars, numSkids), 0)));
  } catch (const std::bad_alloc&) {
    world.trails.clear();  // the run goes on without skid marks
  }
}

std::int32_t newTrail(World& world) {
  const std::int32_t count = world.trailCount();
  if (count <= 0) return -1;
  const std::int32_t n = world.trailCursor;
  const std::int32_t f = world.trailFadeCursor;
  world.trailCursor = nextInRing(n, count);
  world.trailFadeCursor = nextInRing(f, count);
  if (f >= 0 && f < count) world.trails[static_cast<std::size_t>(f)].fadeSection = 0;
  SkidTrail& trail = world.trails[static_cast<std::size_t>(n)];
  trail.active = true;
  trail.lastSection = -1;
  trail.fadeSection = -1;
  return n;
}

void addSection(World& world, std::int32_t index, Vec3 first, Vec3 second, float alpha, bool advance) {
  if (index < 0 || index >= world.trailCount()) return;
  SkidTrail& trail = world.trails[static_cast<std::size_t>(index)];
  if (trail.lastSection >= SkidTrail::kMaxSections - 1) return;
  trail.active = true;
  if (trail.lastSection < 0 || advance) trail.lastSection += 1;
  const auto last = static_cast<std::size_t>(trail.lastSection);
  trail.sections[last] = {first, second};
  // Every mark starts transparent and darkens toward its second section.
  trail.alpha[last] = trail.lastSection == 0 ? 0.0f : alpha;
}

void skidStep(Car& car, float t, World& world) {
  const bool anyTrail =
      car.wheelTrails[0] >= 0 || car.wheelTrails[1] >= 0 || car.wheelTrails[2] >= 0 || car.wheelTrails[3] >= 0;
  if (anyTrail) extendTrails(car, t, world);
  startOrEndTrails(car, world, car.frontSlip, kFrontSlipStart, 0);
  startOrEndTrails(car, world, car.rearSlip, kRearSlipStart, 2);
}

void fadeTrails(World& world, float t) {
  for (SkidTrail& trail : world.trails) {
    if (!trail.active || trail.fadeSection < 0) continue;
    float& alpha = trail.alpha[static_cast<std::size_t>(trail.fadeSection)];
    alpha -= t * kFadeRate;
    if (alpha < 0.0f) {
      trail.fadeSection += 1;
      if (trail.fadeSection >= trail.lastSection) {
        trail.active = false;
        trail.fadeSection -= 1;
      }
    }
  }
}

}  // namespace skid
