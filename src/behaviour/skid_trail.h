// Skid marks: a fixed ring of trails that cars' sliding wheels fill and that fade
// once enough newer trails have been handed out.
#pragma once
#include <cstdint>

#include "behaviour/math3d.h"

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

std::int32_t newTrail(World& world);
void addSection(World& world, std::int32_t index, Vec3 first, Vec3 second, float alpha, bool advance);
void skidStep(Car& car, float t, World& world);
void fadeTrails(World& world, float t);

}  // namespace skid
