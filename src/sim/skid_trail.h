// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Skid marks: a fixed ring of trails that cars' sliding wheels fill and that fade
// once enough newer trails have been handed out.
#pragma once
#include <cstdint>

#include "core/math3d.h"

namespace skid {

struct Car;
struct World;

struct SkidSection {
  Vec3 first;
  Vec3 second;
};

struct SkidTrail {
  static constexpr int kMaxSections = 100;
  SkidSection sections[kMaxSections];
  float alpha[kMaxSections] = {};
  std::int32_t lastSection = -1;  // -1 = empty
  bool active = false;
  std::int32_t fadeSection = -1;  // -1 = not fading
};

// The number of trails kept for a fleet: 25 per car on top of numSkids.
std::int32_t trailRingSize(std::int32_t numCars, std::int32_t numSkids);
// Empties the ring and sizes it for the fleet, with the fade cursor 20 trails per
// car ahead of the hand-out cursor. Without the memory the ring stays empty.
void setUpTrailRing(World& world, std::int32_t numCars, std::int32_t numSkids);

// Hands out the next trail of the ring and starts the fading of an older one;
// -1 when the ring is empty.
std::int32_t newTrail(World& world);
// Appends a section to the trail, or moves its last one when advance is false.
// Out-of-range indexes and full trails are left alone.
void addSection(World& world, std::int32_t index, Vec3 first, Vec3 second, float alpha, bool advance);
// Extends the car's open trails, then starts or ends trails from its slip angles.
void skidStep(Car& car, float t, World& world);
// Fades every fading trail by one step of its current section.
void fadeTrails(World& world, float t);

}  // namespace skid
