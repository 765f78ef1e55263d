// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "sim/car.h"
#include "sim/car_blueprint.h"

namespace skid {

namespace {

// Degrees a wheel turns per car unit travelled.
constexpr float kWheelDegreesPerUnit = 50.0f;
// Rate per second at which the body eases toward its lean.
constexpr float kLeanRate = 5.0f;
constexpr std::uint32_t kNoLeanFlag = 4;
constexpr std::uint32_t kStiffLeanFlag = 8;

void markDirty(CarSkeleton& model, int index) {
  const auto at = static_cast<std::size_t>(index);
  if (at < model.dirty.size()) model.dirty[at] = 1;
}

// The angle in [0, 360). Wrapping in double and rounding to float can land on
// 360 itself (for a tiny negative angle), which is 0.
float wrapDegrees(float angle) {
  const float wrapped = static_cast<float>(wrapRange(angle, 0.0, 360.0));
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

void turnJoint(CarSkeleton& model, ModelJoint& joint, int index) {
  joint.animQuaternion = quaternionFromEulerDegrees(joint.animRotation.x, joint.animRotation.y, joint.animRotation.z);
  joint.animMatrix.setRotation(matrixFromQuaternion(joint.animQuaternion));
  markDirty(model, index);
}

void spinWheels(Car& car, float t) {
  const float turn = t * car.localVelocity.x * kWheelDegreesPerUnit;
  for (int index : kFrontWheelJoints) {
    if (ModelJoint* wheel = carJoint(car, index)) {
      wheel->animRotation.y = wrapDegrees(wheel->animRotation.y - turn);
      turnJoint(*car.model, *wheel, index);
    }
  }
  for (int index : kRearWheelJoints) {
    if (ModelJoint* wheel = carJoint(car, index)) {
      wheel->animRotation.x = wrapDegrees(wheel->animRotation.x + turn);
      turnJoint(*car.model, *wheel, index);
    }
  }
}

// Both pivots take the turn of the right one; the left pivot's own angle is
// never written.
void swingPivots(Car& car) {
  ModelJoint* right = carJoint(car, kRightPivotJoint);
  ModelJoint* left = carJoint(car, kLeftPivotJoint);
  const Vec3 rotation{0.0f, 0.0f, static_cast<float>(-3.0f * car.steerAngle * kRadiansToDegrees)};
  const Matrix4 turn = matrixFromEulerDegrees(rotation.x, rotation.y, rotation.z);
  if (right) {
    right->animRotation = rotation;
    right->animMatrix.setRotation(turn);
    markDirty(*car.model, kRightPivotJoint);
  }
  if (left) {
    left->animMatrix.setRotation(turn);
    markDirty(*car.model, kLeftPivotJoint);
  }
}

// The body pitches against the longitudinal and rolls with the lateral
// acceleration.
void leanBody(Car& car, float t) {
  const std::uint32_t flags = car.carType ? car.carType->flags : 0;
  if (flags & kNoLeanFlag) return;
  ModelJoint* body = carJoint(car, kBodyJoint);
  if (!body) return;
  const float k = (flags & kStiffLeanFlag) ? 0.15f : 0.35f;
  body->animRotation.x += (-k * car.localAcceleration.x - body->animRotation.x) * t * kLeanRate;
  body->animRotation.z += (k * car.localAcceleration.z - body->animRotation.z) * t * kLeanRate;
  turnJoint(*car.model, *body, kBodyJoint);
}

}  // namespace

void animateJoints(Car& car, float t) {
  if (!car.model) return;
  spinWheels(car, t);
  swingPivots(car);
  leanBody(car, t);
  updateJoints(*car.model);
}

}  // namespace skid
