// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// An MS3D model as read from a pack entry, before it becomes drawable.
#pragma once
#include <cstdint>
#include <istream>
#include <string_view>
#include <vector>

#include "core/math3d.h"

namespace skid {

struct Ms3dVertex {
  std::uint8_t flags = 0;
  std::uint8_t referenceCount = 0;
  std::int8_t jointIndex = -1;  // -1 = the vertex belongs to no joint
  float position[3] = {0, 0, 0};
};

struct Ms3dTriangle {
  std::uint16_t flags = 0;
  std::uint16_t vertexIndices[3] = {0, 0, 0};
  float normals[3][3] = {};  // one normal per corner
  float s[3] = {0, 0, 0};
  float t[3] = {0, 0, 0};
  std::uint8_t smoothingGroup = 0;
  std::uint8_t groupIndex = 0;
};

struct Ms3dGroup {
  std::uint8_t flags = 0;
  char name[32] = {};  // not terminated when all 32 bytes are used
  std::vector<std::uint16_t> triangleIndices;
  std::int8_t materialIndex = -1;  // -1 = no material
};

struct Ms3dMaterial {
  char name[32] = {};
  float ambient[4] = {};
  float diffuse[4] = {};
  float specular[4] = {};
  float emissive[4] = {};
  float shininess = 0;
  float transparency = 0;
  std::uint8_t mode = 0;  // bit 0x80: sphere-mapped
  char texture[128] = {};
  char alphaMap[128] = {};
};

struct Ms3dKeyframe {
  float time = 0;
  float value[3] = {0, 0, 0};
};

struct Ms3dJoint {
  std::uint8_t flags = 0;
  char name[32] = {};
  char parentName[32] = {};       // empty = root
  float rotation[3] = {0, 0, 0};  // radians as read; prepareJoints turns them into degrees
  float position[3] = {0, 0, 0};
  std::vector<Ms3dKeyframe> rotationKeys;
  std::vector<Ms3dKeyframe> positionKeys;
};

// A joint of the bind pose, built by prepareJoints.
struct BindJoint {
  std::int32_t parent = -1;
  std::uint8_t flags = 0;
  Vec3 localRotation;  // degrees
  Vec3 localTranslation;
  Matrix4 relative;  // relative to the parent
  Matrix4 absolute;  // in model space
};

struct Ms3dModel {
  std::vector<Ms3dVertex> vertices;
  std::vector<Ms3dTriangle> triangles;
  std::vector<Ms3dGroup> groups;
  std::vector<Ms3dMaterial> materials;
  std::vector<Ms3dJoint> joints;
  std::vector<BindJoint> bindJoints;
  std::int32_t totalFrames = 0;
  float framesPerSecond = 0;
};

// Reads one model from the stream as positioned, sequentially, never more than
// entrySize bytes (the size of the pack entry). False, with the model empty, for
// a model that is not a valid MS3D model of version 3 or 4; nothing is shown.
bool loadMs3d(Ms3dModel& model, std::istream& stream, std::uint64_t entrySize);

}  // namespace skid
