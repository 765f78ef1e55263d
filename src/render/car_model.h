// The drawable jointed car: a joint hierarchy plus one display list per group.
// The template belongs to its car type and owns the display lists; every car has
// a copy with joints of its own that driving turns and leans.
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
  Vec3 localRotation;        // bind rotation, degrees
  Vec3 localTranslation;
  Vec3 animRotation;         // extra rotation in degrees (wheel spin, body lean)
  Vec3 animTranslation;
  Matrix4 relative;
  Matrix4 absolute;          // drawing multiplies by it
  Quaternion animQuaternion;
  Matrix4 animMatrix;
};

// Display lists and the group-to-joint table: made once per car type and shared
// by every copy; deleted when the template goes.
struct CarModelShared {
  std::vector<std::uint32_t> groupLists;
  std::vector<std::int32_t> groupJoint;  // -1 = the group is not drawn on a car
  ~CarModelShared();
};

struct CarModel {
  std::uint32_t skinTexture = 0;  // bound for all groups; chosen per car
  std::vector<ModelJoint> joints;
  std::vector<std::uint8_t> dirty;  // 1 = the joint's matrices must be recomputed
  std::shared_ptr<const CarModelShared> shared;
  Vec3 boundsMax{-9999, -9999, -9999};
  Vec3 boundsMin{9999, 9999, 9999};

  std::int32_t jointCount() const { return static_cast<std::int32_t>(joints.size()); }
  std::int32_t groupCount() const { return shared ? static_cast<std::int32_t>(shared->groupLists.size()) : 0; }
};

// The transform of a joint: its rotation (degrees, x first, then y, then z about
// fixed axes) with the translation set.
Matrix4 jointMatrix(Vec3 rotationDegrees, Vec3 translation);

// Multiplies vertex positions, joint bind positions and position keys by factor.
void scaleModel(Ms3dModel& model, float factor);
// Builds the bind pose and moves every vertex and corner normal into the space of
// its joint.
void prepareJoints(Ms3dModel& model);
// The template of a car type, from a prepared model; compiles the display lists,
// so it needs a current GL context.
std::unique_ptr<CarModel> buildCarModel(const Ms3dModel& model);
// A per-car copy with joints of its own, sharing the template's display lists.
std::unique_ptr<CarModel> cloneCarModel(const CarModel& carTemplate);
// Recomputes the matrices of dirty joints and their descendants, all in one call
// since parents precede their children.
void updateJoints(CarModel& carModel);
// Draws every group under its joint's current matrix with the bound texture.
void drawCarModel(const CarModel& carModel);
// Emits one group's triangles (nothing for an index out of range).
void drawGroup(const Ms3dModel& model, int groupIndex);
struct Texture;
// Binds per group the texture of its material (none for a material index without
// a texture); without a texture list it draws untextured.
void drawTexturedModel(const Ms3dModel& model, const std::vector<Texture>* textures);
// Binds nothing; sphere-mapped materials get texture coordinates generated.
void drawUntexturedModel(const Ms3dModel& model);

}  // namespace skid
