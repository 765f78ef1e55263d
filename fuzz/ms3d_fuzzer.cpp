// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any bytes as an MS3D entry: a model that loads names only elements it has.
#include <cstdint>
#include <sstream>
#include <string>

#include "formats/ms3d_model.h"

namespace {

// at() throws, and an uncaught exception ends the run as a crash.
void touchEveryIndex(const skid::Ms3dModel& model) {
  for (const skid::Ms3dTriangle& triangle : model.triangles) {
    for (std::uint16_t vertex : triangle.vertexIndices) (void)model.vertices.at(vertex);
    (void)model.groups.at(triangle.groupIndex);
  }
  for (const skid::Ms3dGroup& group : model.groups) {
    for (std::uint16_t triangle : group.triangleIndices) (void)model.triangles.at(triangle);
    if (group.materialIndex != -1) (void)model.materials.at(static_cast<std::size_t>(group.materialIndex));
  }
  for (const skid::Ms3dVertex& vertex : model.vertices)
    if (vertex.jointIndex != -1) (void)model.joints.at(static_cast<std::size_t>(vertex.jointIndex));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
  skid::Ms3dModel model;
  if (skid::loadMs3d(model, stream, size)) touchEveryIndex(model);
  return 0;
}
