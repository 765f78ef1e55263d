// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/model_check.h"

namespace skid {
namespace {

bool trianglesNameVertices(const Ms3dModel& model) {
  for (const Ms3dTriangle& triangle : model.triangles)
    for (const std::uint16_t vertex : triangle.vertexIndices)
      if (vertex >= model.vertices.size()) return false;
  return true;
}

bool groupsNameTriangles(const Ms3dModel& model) {
  for (const Ms3dGroup& group : model.groups)
    for (const std::uint16_t triangle : group.triangleIndices)
      if (triangle >= model.triangles.size()) return false;
  return true;
}

}  // namespace

std::optional<UserMessage> findMeshFault(const Ms3dModel& model) {
  if (!trianglesNameVertices(model)) return UserMessage::TriangleUsesMissingVertex;
  if (!groupsNameTriangles(model)) return UserMessage::GroupUsesMissingTriangle;
  return std::nullopt;
}

std::optional<UserMessage> findCarModelFault(const Ms3dModel& model) {
  if (model.joints.size() < kCarJointCount) return UserMessage::TooFewCarJoints;
  return std::nullopt;
}

}  // namespace skid
