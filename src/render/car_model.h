// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What a car type is drawn with: one display list per group of its model, each
// drawn under the matrix of the joint it hangs on. Every car of the type draws
// with the same lists and its own skeleton.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "formats/ms3d_model.h"

namespace skid {

struct CarSkeleton;
struct Texture;

struct CarModel {
  std::vector<std::uint32_t> groupLists;
  std::vector<std::int32_t> groupJoint;  // -1 = the group is not drawn on a car

  CarModel() = default;
  CarModel(const CarModel&) = delete;
  CarModel& operator=(const CarModel&) = delete;
  // Deletes the lists; needs the context that made them.
  ~CarModel();

  std::int32_t groupCount() const { return static_cast<std::int32_t>(groupLists.size()); }
};

// Compiles the groups of a prepared model; null when the GL has no list name to
// give. Needs a current GL context.
std::unique_ptr<CarModel> buildCarModel(const Ms3dModel& model);
// Draws every group under its joint's current matrix with the bound texture.
void drawCarModel(const CarModel& carModel, const CarSkeleton& pose);
// Emits one group's triangles (nothing for an index out of range).
void drawGroup(const Ms3dModel& model, int groupIndex);
// Binds per group the texture of its material (none for a material index without
// a texture); without a texture list it draws untextured.
void drawTexturedModel(const Ms3dModel& model, const std::vector<Texture>* textures);
// Binds nothing; sphere-mapped materials get texture coordinates generated.
void drawUntexturedModel(const Ms3dModel& model);

}  // namespace skid
