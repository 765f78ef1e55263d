// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A car's skeleton: built once per type from its model, copied per car, posed
// every frame.
#include <algorithm>

#include "sim/car_skeleton.h"

namespace skid {
namespace {

void widenBounds(CarSkeleton& skeleton, const float (&p)[3]) {
  Vec3& high = skeleton.boundsMax;
  Vec3& low = skeleton.boundsMin;
  if (p[0] > high.x) high.x = p[0];
  if (p[1] > high.y) high.y = p[1];
  if (p[2] > high.z) high.z = p[2];
  if (p[0] < low.x) low.x = p[0];
  if (p[1] < low.y) low.y = p[1];
  if (p[2] < low.z) low.z = p[2];
}

}  // namespace

std::unique_ptr<CarSkeleton> buildCarSkeleton(const Ms3dModel& model) {
  auto skeleton = std::make_unique<CarSkeleton>();
  skeleton->joints.resize(model.bindJoints.size());
  for (std::size_t i = 0; i < model.bindJoints.size(); ++i) {
    const BindJoint& bind = model.bindJoints[i];
    const Ms3dJoint& fileJoint = model.joints[i];
    ModelJoint& joint = skeleton->joints[i];
    joint.parent = bind.parent;
    joint.flags = bind.flags;
    joint.relative = bind.relative;
    joint.absolute = bind.absolute;
    joint.localRotation = {fileJoint.rotation[0], fileJoint.rotation[1], fileJoint.rotation[2]};
    joint.localTranslation = {fileJoint.position[0], fileJoint.position[1], fileJoint.position[2]};
  }
  skeleton->dirty.assign(skeleton->joints.size(), 1);
  for (const Ms3dVertex& vertex : model.vertices) widenBounds(*skeleton, vertex.position);
  return skeleton;
}

// The type's skeleton is never posed, so a plain copy starts each car from the
// bind pose; every joint is computed again on the car's first update.
std::unique_ptr<CarSkeleton> cloneCarSkeleton(const CarSkeleton& typeSkeleton) {
  auto copy = std::make_unique<CarSkeleton>(typeSkeleton);
  copy->dirty.assign(copy->joints.size(), 1);
  return copy;
}

void updateJoints(CarSkeleton& skeleton) {
  for (std::size_t j = 0; j < skeleton.joints.size(); ++j) {
    ModelJoint& joint = skeleton.joints[j];
    if (skeleton.dirty[j]) {
      joint.relative = jointMatrix(joint.localRotation, joint.localTranslation);
      joint.animMatrix.setTranslation(joint.animTranslation.x, joint.animTranslation.y, joint.animTranslation.z);
      joint.relative = multiply(joint.relative, joint.animMatrix);
    }
    if (joint.parent < 0) {
      joint.absolute = joint.relative;
      continue;
    }
    if (skeleton.dirty[joint.parent]) skeleton.dirty[j] = 1;
    if (skeleton.dirty[j]) joint.absolute = multiply(skeleton.joints[joint.parent].absolute, joint.relative);
  }
  std::fill(skeleton.dirty.begin(), skeleton.dirty.end(), std::uint8_t{0});
}

}  // namespace skid
