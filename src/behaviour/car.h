// One car of the fleet: an autonomous driver with a two-axle slip-angle model.
#pragma once
#include <cstdint>
#include <memory>

#include "behaviour/math3d.h"
#include "scene/car_model.h"

namespace skid {

struct CarType;
struct World;

enum CarState : std::int32_t { Waiting = -1, Driving = 0 };

struct Car {
  float wheelBase = 2.0f;
  float cgToFrontAxle = 1.0f;
  float cgToRearAxle = 1.0f;
  float mass = 1500.0f;
  float inertia = 1500.0f;
  Vec3 destination;           // car units, y = 0
  Vec3 position;              // car units, y = 0
  Vec3 velocity;              // car units per second
  Vec3 orientation;           // degrees: (0, heading, 0)
  Matrix4 rotation;           // matrixFromEulerDegrees(orientation)
  float heading = 0.0f;       // radians from +Z toward +X, not wrapped
  float yawRate = 0.0f;       // radians per second
  Vec3 localVelocity;         // (longitudinal, 0, lateral)
  Vec3 localAcceleration;     // (longitudinal, 0, lateral)
  float steerAngle = 0.0f;    // radians
  float throttle = 0.0f;
  float brake = 0.0f;
  Vec3 slipKick;              // x front axle, z rear axle
  std::int32_t state = Waiting;
  float destinationTimer = 0.0f;
  float steerTarget = 0.0f;
  std::unique_ptr<CarModel> model;  // the car's own joints
  const CarType* carType = nullptr;
  float brakeTimer = 0.0f;
  float skidTimer = 0.0f;
  std::int32_t wheelTrails[4] = {-1, -1, -1, -1};  // joints 9, 10, 7, 8
  float frontSlip = 0.0f;
  float rearSlip = 0.0f;
};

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
