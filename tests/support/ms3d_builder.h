// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Small MS3D models built in memory, for tests of preparation, drawing and packs.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "formats/ms3d_model.h"

namespace skid::testing {

inline void copyName(char (&field)[32], const char* text) {
  std::memset(field, 0, sizeof field);
  std::strncpy(field, text, sizeof field);
}

inline Ms3dJoint makeJoint(const char* name, const char* parent, Vec3 position, Vec3 rotationRadians = {}) {
  Ms3dJoint joint;
  copyName(joint.name, name);
  copyName(joint.parentName, parent);
  joint.position[0] = position.x;
  joint.position[1] = position.y;
  joint.position[2] = position.z;
  joint.rotation[0] = rotationRadians.x;
  joint.rotation[1] = rotationRadians.y;
  joint.rotation[2] = rotationRadians.z;
  return joint;
}

inline std::uint16_t addVertex(Ms3dModel& model, Vec3 position, std::int8_t joint) {
  Ms3dVertex vertex;
  vertex.position[0] = position.x;
  vertex.position[1] = position.y;
  vertex.position[2] = position.z;
  vertex.jointIndex = joint;
  model.vertices.push_back(vertex);
  return static_cast<std::uint16_t>(model.vertices.size() - 1);
}

inline std::uint8_t addGroup(Ms3dModel& model, std::int8_t material = -1) {
  Ms3dGroup group;
  copyName(group.name, "group");
  group.materialIndex = material;
  model.groups.push_back(group);
  return static_cast<std::uint8_t>(model.groups.size() - 1);
}

// A triangle facing +z with the texture coordinates (0, 0), (1, 0), (0, 1)
// unless the caller changes them, appended to the group's list.
inline Ms3dTriangle& addTriangle(Ms3dModel& model, std::uint8_t group, std::initializer_list<std::uint16_t> corners) {
  Ms3dTriangle triangle;
  int corner = 0;
  for (const std::uint16_t vertex : corners) {
    triangle.vertexIndices[corner] = vertex;
    triangle.normals[corner][2] = 1.0f;
    ++corner;
  }
  triangle.s[1] = 1.0f;
  triangle.t[2] = 1.0f;
  triangle.groupIndex = group;
  model.triangles.push_back(triangle);
  model.groups[group].triangleIndices.push_back(static_cast<std::uint16_t>(model.triangles.size() - 1));
  return model.triangles.back();
}

// A square of two triangles in the plane z = 0, centred on (x, y).
inline void addSquare(Ms3dModel& model, std::uint8_t group, float x, float y, float half, std::int8_t joint) {
  const std::uint16_t a = addVertex(model, {x - half, y - half, 0}, joint);
  const std::uint16_t b = addVertex(model, {x + half, y - half, 0}, joint);
  const std::uint16_t c = addVertex(model, {x + half, y + half, 0}, joint);
  const std::uint16_t d = addVertex(model, {x - half, y + half, 0}, joint);
  addTriangle(model, group, {a, b, c});
  addTriangle(model, group, {a, c, d});
}

// The skeleton a car needs: body root 0, joints 1 to 10 below it, joint 11 below
// joint 0, and two more below 11 (12 a child of 11, 13 a child of 12).
inline void addCarSkeleton(Ms3dModel& model) {
  model.joints.push_back(makeJoint("root", "", {0, 0, 0}));
  for (int i = 1; i <= 10; ++i) {
    const std::string name = "joint" + std::to_string(i);
    model.joints.push_back(makeJoint(name.c_str(), "root", {float(i), 0, 0}));
  }
  model.joints.push_back(makeJoint("body", "root", {0, 1, 0}));
  model.joints.push_back(makeJoint("roof", "body", {0, 1, 0}));
  model.joints.push_back(makeJoint("aerial", "roof", {0, 0, 1}));
}

}  // namespace skid::testing
