// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Cars, car types and worlds built by hand, without packs or OpenGL: a model with
// the twelve joints driving expects (front pivots 5 and 6 carrying front wheels 9
// and 10, rear wheels 7 and 8, body 11) and a footprint of 0.9 x 1.8 world units.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "sim/car.h"
#include "sim/skid_trail.h"
#include "sim/car_blueprint.h"
#include "sim/world.h"

namespace skid::testing {

struct JointPlacement {
  std::int32_t parent;
  Vec3 position;  // relative to the parent
};

inline constexpr float kHalfWidth = 0.45f;
inline constexpr float kHalfLength = 0.9f;
inline constexpr float kHeight = 0.6f;

// The bind pose: joints without a turn, so each absolute matrix is the sum of
// its ancestors' positions.
inline std::unique_ptr<CarSkeleton> makeCarSkeleton() {
  const JointPlacement placements[12] = {{-1, {0, 0, 0}},
                                         {0, {0, 0.5f, 0.8f}},
                                         {0, {0, 0.5f, -0.8f}},
                                         {0, {0.3f, 0.4f, 0.9f}},
                                         {0, {-0.3f, 0.4f, 0.9f}},
                                         {0, {0.35f, 0.15f, 0.55f}},
                                         {0, {-0.35f, 0.15f, 0.55f}},
                                         {0, {0.35f, 0.15f, -0.55f}},
                                         {0, {-0.35f, 0.15f, -0.55f}},
                                         {5, {0.05f, 0, 0}},
                                         {6, {-0.05f, 0, 0}},
                                         {0, {0, 0.3f, 0}}};
  auto model = std::make_unique<CarSkeleton>();
  for (const JointPlacement& placement : placements) {
    ModelJoint joint;
    joint.parent = placement.parent;
    joint.localTranslation = placement.position;
    joint.relative.setTranslation(placement.position.x, placement.position.y, placement.position.z);
    joint.absolute = placement.parent < 0
                         ? joint.relative
                         : multiply(model->joints[static_cast<std::size_t>(placement.parent)].absolute, joint.relative);
    model->joints.push_back(joint);
  }
  model->dirty.assign(model->joints.size(), 1);
  model->boundsMin = {-kHalfWidth, 0.0f, -kHalfLength};
  model->boundsMax = {kHalfWidth, kHeight, kHalfLength};
  return model;
}

inline std::unique_ptr<CarBlueprint> makeCarBlueprint(std::uint32_t flags = 0) {
  auto type = std::make_unique<CarBlueprint>();
  type->skeleton = makeCarSkeleton();
  type->flags = flags;
  type->maxThrottle = 100;
  type->mass = 1500;
  type->maxSteer = 200;
  type->steerRate = 8;
  return type;
}

inline Car makeCar(const CarBlueprint& type) {
  Car car;
  car.model = std::make_unique<CarSkeleton>(*type.skeleton);
  car.carType = &type;
  car.mass = car.inertia = static_cast<float>(type.mass);
  return car;
}

// A world whose ground of 2 hx by 2 hz is ready, with car scale s, and `count`
// cars of the given type, all still waiting, and the trail ring of the fleet.
inline void fillWorld(World& world, const CarBlueprint& type, int count, float hx = 22.0f, float hz = 16.5f,
                      float s = 0.5f) {
  world.carScale = s;
  world.groundHalfWidth = hx;
  world.groundHalfDepth = hz;
  world.groundReady = true;
  world.cars.clear();
  for (int i = 0; i < count; ++i) world.cars.push_back(makeCar(type));
  setUpTrailRing(world, count, 500);
}

// A car driving straight along +Z at the given speed from the given point.
inline void placeDriving(Car& car, Vec3 position, float speed) {
  car.state = Driving;
  car.position = position;
  car.velocity = {0.0f, 0.0f, speed};
  car.localVelocity = {speed, 0.0f, 0.0f};
}

}  // namespace skid::testing
