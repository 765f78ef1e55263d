// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A car's jointed skeleton: the hierarchy and bind pose read from its type's
// model, and the per-car copy whose joints driving turns and leans. Drawing it
// is the renderer's business; here it is arithmetic only.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/math3d.h"
#include "formats/ms3d_model.h"

namespace skid {

struct ModelJoint {
  std::int32_t parent = -1;  // parents precede their children
  std::uint8_t flags = 0;
  Vec3 localRotation;  // bind rotation, degrees
  Vec3 localTranslation;
  Vec3 animRotation;  // extra rotation in degrees (wheel spin, body lean)
  Vec3 animTranslation;
  Matrix4 relative;
  Matrix4 absolute;  // drawing multiplies by it
  Quaternion animQuaternion;
  Matrix4 animMatrix;
};

struct CarSkeleton {
  std::vector<ModelJoint> joints;
  std::vector<std::uint8_t> dirty;  // 1 = the joint's matrices must be recomputed
  Vec3 boundsMax{-9999, -9999, -9999};
  Vec3 boundsMin{9999, 9999, 9999};

  std::int32_t jointCount() const { return static_cast<std::int32_t>(joints.size()); }
};

// The transform of a joint: its rotation (degrees, x first, then y, then z about
// fixed axes) with the translation set.
Matrix4 jointMatrix(Vec3 rotationDegrees, Vec3 translation);

// Multiplies vertex positions, joint bind positions and position keys by factor.
void scaleModel(Ms3dModel& model, float factor);
// Builds the bind pose and moves every vertex and corner normal into the space of
// its joint.
void prepareJoints(Ms3dModel& model);
// The skeleton of a car type, from a prepared model: its bind pose, every joint
// still to be computed, and the bounds of its vertices.
std::unique_ptr<CarSkeleton> buildCarSkeleton(const Ms3dModel& model);
// A per-car copy with joints of its own.
std::unique_ptr<CarSkeleton> cloneCarSkeleton(const CarSkeleton& typeSkeleton);
// Recomputes the matrices of dirty joints and their descendants, all in one call
// since parents precede their children.
void updateJoints(CarSkeleton& skeleton);

}  // namespace skid
