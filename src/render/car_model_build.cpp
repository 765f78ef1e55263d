// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A car type's groups compiled into display lists.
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
  for (const std::uint32_t list : groupLists) glDeleteLists(list, 1);
}

std::unique_ptr<CarModel> buildCarModel(const Ms3dModel& model) {
  auto carModel = std::make_unique<CarModel>();
  carModel->groupLists.reserve(model.groups.size());
  carModel->groupJoint.reserve(model.groups.size());
  for (std::size_t g = 0; g < model.groups.size(); ++g) {
    const GLuint list = glGenLists(1);
    if (list == 0) return nullptr;
    carModel->groupLists.push_back(list);
    glNewList(list, GL_COMPILE);
    drawGroup(model, static_cast<int>(g));
    glEndList();
    carModel->groupJoint.push_back(jointOfGroup(model, model.groups[g]));
  }
  return carModel;
}

}  // namespace skid
