// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What a car type is drawn with: one display list per joint of its model, holding
// the triangles of every group that hangs on the joint in one draw, called under
// the joint's matrix. Every car of the type draws with the same lists and its own
// skeleton.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "formats/ms3d_model.h"

namespace skid {

struct CarSkeleton;
struct Texture;

struct CarModel {
  std::vector<std::uint32_t> jointLists;  // 0 = no group hangs on the joint
  std::vector<std::int32_t> groupJoint;   // -1 = the group is not drawn on a car

  CarModel() = default;
  CarModel(const CarModel&) = delete;
  CarModel& operator=(const CarModel&) = delete;
  // Deletes the lists; needs the context that made them.
  ~CarModel();

  std::int32_t groupCount() const { return static_cast<std::int32_t>(groupJoint.size()); }
};

// Compiles the groups of a prepared model, joint by joint, each joint's groups in
// their order; null when the GL has no list name to give. Needs a current GL
// context.
std::unique_ptr<CarModel> buildCarModel(const Ms3dModel& model);
// Draws every joint's groups under the joint's current matrix with the bound
// texture.
void drawCarModel(const CarModel& carModel, const CarSkeleton& pose);
// Emits the triangles of every group on the joint (by groupJoint), in group
// order, as one primitive.
void drawJointGroups(const Ms3dModel& model, const std::vector<std::int32_t>& groupJoint, std::int32_t joint);
// Binds per group the texture of its material (none for a material index without
// a texture); without a texture list it draws untextured.
void drawTexturedModel(const Ms3dModel& model, const std::vector<Texture>* textures);
// Binds nothing; sphere-mapped materials get texture coordinates generated.
void drawUntexturedModel(const Ms3dModel& model);

}  // namespace skid
