// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A car type's groups compiled into display lists, one per joint.
#include <algorithm>

#include "platform/seam/gl.h"
#include "render/car_model.h"

namespace skid {
namespace {

std::int32_t jointOfGroup(const Ms3dModel& model, const Ms3dGroup& group) {
  if (group.triangleIndices.empty()) return -1;
  const Ms3dTriangle& first = model.triangles[group.triangleIndices.front()];
  return model.vertices[first.vertexIndices[0]].jointIndex;
}

}  // namespace

CarModel::~CarModel() {
  for (const std::uint32_t list : jointLists)
    if (list != 0) glDeleteLists(list, 1);
}

std::unique_ptr<CarModel> buildCarModel(const Ms3dModel& model) {
  auto carModel = std::make_unique<CarModel>();
  carModel->groupJoint.reserve(model.groups.size());
  for (const Ms3dGroup& group : model.groups) carModel->groupJoint.push_back(jointOfGroup(model, group));
  carModel->jointLists.assign(model.joints.size(), 0);
  for (std::size_t j = 0; j < model.joints.size(); ++j) {
    const auto joint = static_cast<std::int32_t>(j);
    if (std::find(carModel->groupJoint.begin(), carModel->groupJoint.end(), joint) == carModel->groupJoint.end())
      continue;
    const GLuint list = glGenLists(1);
    if (list == 0) return nullptr;
    carModel->jointLists[j] = list;
    glNewList(list, GL_COMPILE);
    drawJointGroups(model, carModel->groupJoint, joint);
    glEndList();
  }
  return carModel;
}

}  // namespace skid
