// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// One car of the fleet: an autonomous driver with a two-axle slip-angle model.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/math3d.h"
#include "sim/car_skeleton.h"

namespace skid {

struct CarBlueprint;
struct World;

enum CarState : std::int32_t { Waiting = -1, Driving = 0 };

// The joints driving turns, by number: every car model is laid out this way.
inline constexpr int kLeftPivotJoint = 5;
inline constexpr int kRightPivotJoint = 6;
inline constexpr int kRearWheelJoints[2] = {7, 8};
inline constexpr int kFrontWheelJoints[2] = {9, 10};
inline constexpr int kBodyJoint = 11;
// The joint under each skid-marking wheel, in the order of Car::wheelTrails.
inline constexpr int kTrailWheelJoints[4] = {9, 10, 7, 8};

struct Car {
  float wheelBase = 2.0f;
  float cgToFrontAxle = 1.0f;
  float cgToRearAxle = 1.0f;
  float mass = 1500.0f;
  float inertia = 1500.0f;
  Vec3 destination;         // car units, y = 0
  Vec3 position;            // car units, y = 0
  Vec3 velocity;            // car units per second
  Vec3 orientation;         // degrees: (0, heading, 0)
  Matrix4 rotation;         // matrixFromEulerDegrees(orientation)
  float heading = 0.0f;     // radians from +Z toward +X, not wrapped
  float yawRate = 0.0f;     // radians per second
  Vec3 localVelocity;       // (longitudinal, 0, lateral)
  Vec3 localAcceleration;   // (longitudinal, 0, lateral)
  float steerAngle = 0.0f;  // radians
  float throttle = 0.0f;
  float brake = 0.0f;
  Vec3 slipKick;  // x front axle, z rear axle
  std::int32_t state = Waiting;
  float destinationTimer = 0.0f;
  float steerTarget = 0.0f;
  std::unique_ptr<CarSkeleton> model;  // the car's own joints
  const CarBlueprint* carType = nullptr;
  std::int32_t paintJob = 0;  // which of its type's paint jobs it wears
  float brakeTimer = 0.0f;
  float skidTimer = 0.0f;
  std::int32_t wheelTrails[4] = {-1, -1, -1, -1};  // joints 9, 10, 7, 8
  float frontSlip = 0.0f;
  float rearSlip = 0.0f;
};

// A joint of the car's own model; none when the car has no model or the model
// lacks that joint, which then simply does not move.
inline ModelJoint* carJoint(Car& car, int index) {
  if (!car.model || index < 0 || index >= car.model->jointCount()) return nullptr;
  return &car.model->joints[static_cast<std::size_t>(index)];
}
inline const ModelJoint* carJoint(const Car& car, int index) { return carJoint(const_cast<Car&>(car), index); }

void updateWorld(World& world, float t);
void enter(Car& car, World& world);
void think(Car& car, float t, World& world);
void steer(Car& car, World& world);
void move(Car& car, float t);
void physicsStep(Car& car, float t);
void animateJoints(Car& car, float t);

// Pushes overlapping cars apart or makes the car swerve from one ahead; true when
// a contact was answered.
bool collide(Car& car, World& world);

}  // namespace skid
