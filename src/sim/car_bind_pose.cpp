// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// From a model as read to a mesh that sits around its joints' origins.
#include <cstring>

#include "sim/car_skeleton.h"

namespace skid {
namespace {

Vec3 toVec3(const float (&v)[3]) { return {v[0], v[1], v[2]}; }

void storeVec3(float (&out)[3], Vec3 v) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

void scaleTriple(float (&v)[3], float factor) {
  for (float& e : v) e *= factor;
}

// Names are compared up to the terminator, or over all 32 bytes when a name fills
// the field without one.
bool sameName(const char (&a)[32], const char (&b)[32]) { return std::strncmp(a, b, sizeof a) == 0; }

// Only joints listed before this one can be its parent: every pass over the
// joints finishes a parent's matrix before its children read it, and a joint
// that names itself or a later joint would otherwise feed its own matrix back
// into itself at every update. Such a joint becomes a root.
std::int32_t findParent(const Ms3dModel& model, std::size_t jointIndex) {
  const Ms3dJoint& joint = model.joints[jointIndex];
  if (joint.parentName[0] == '\0') return -1;
  for (std::size_t i = 0; i < jointIndex; ++i)
    if (sameName(model.joints[i].name, joint.parentName)) return static_cast<std::int32_t>(i);
  return -1;
}

}  // namespace

Matrix4 jointMatrix(Vec3 rotationDegrees, Vec3 translation) {
  Matrix4 m = matrixFromQuaternion(quaternionFromEulerDegrees(rotationDegrees.x, rotationDegrees.y, rotationDegrees.z));
  m.setTranslation(translation.x, translation.y, translation.z);
  return m;
}

void scaleModel(Ms3dModel& model, float factor) {
  for (Ms3dVertex& vertex : model.vertices) scaleTriple(vertex.position, factor);
  for (Ms3dJoint& joint : model.joints) {
    scaleTriple(joint.position, factor);
    for (Ms3dKeyframe& key : joint.positionKeys) scaleTriple(key.value, factor);
  }
}

void prepareJoints(Ms3dModel& model) {
  if (model.joints.empty()) return;

  model.bindJoints.assign(model.joints.size(), BindJoint{});
  for (std::size_t i = 0; i < model.joints.size(); ++i) {
    Ms3dJoint& joint = model.joints[i];
    for (float& angle : joint.rotation) angle = static_cast<float>(angle * kRadiansToDegrees);
    BindJoint& bind = model.bindJoints[i];
    bind.flags = joint.flags;
    bind.localRotation = toVec3(joint.rotation);
    bind.localTranslation = toVec3(joint.position);
    bind.parent = findParent(model, i);
  }

  for (BindJoint& bind : model.bindJoints) {
    bind.relative = jointMatrix(bind.localRotation, bind.localTranslation);
    bind.absolute = bind.parent < 0 ? bind.relative : multiply(model.bindJoints[bind.parent].absolute, bind.relative);
  }

  for (Ms3dVertex& vertex : model.vertices) {
    if (vertex.jointIndex < 0) continue;
    const Matrix4& absolute = model.bindJoints[vertex.jointIndex].absolute;
    storeVec3(vertex.position, inverseRotateVector(absolute, inverseTranslate(absolute, toVec3(vertex.position))));
  }

  for (Ms3dTriangle& triangle : model.triangles)
    for (int corner = 0; corner < 3; ++corner) {
      const std::int8_t jointIndex = model.vertices[triangle.vertexIndices[corner]].jointIndex;
      if (jointIndex < 0) continue;
      const Matrix4& absolute = model.bindJoints[jointIndex].absolute;
      storeVec3(triangle.normals[corner], inverseRotateVector(absolute, toVec3(triangle.normals[corner])));
    }
}

}  // namespace skid
