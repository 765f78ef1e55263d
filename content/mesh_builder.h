// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Builds an Ms3dModel face by face: joints, groups, flat-shaded polygons and
// smooth strips. Positions are given in model space; every vertex belongs to the
// joint of the group it is added to, so each group is drawn wholly under its joint.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "core/math3d.h"
#include "formats/ms3d_model.h"

namespace skid::content {

// Texture coordinates of a point of a face with the given outward normal; u to
// the right and v downward from the top-left corner of the texture.
using UvMapper = std::function<Vec2(Vec3 point, Vec3 normal)>;

class MeshBuilder {
 public:
  explicit MeshBuilder(Ms3dModel& model) : model_(model) {}

  // Appends a joint; parent -1 for a root. Rotation in radians, x then y then z
  // about fixed axes. Returns its index.
  int addJoint(std::string_view name, int parent, Vec3 rotationRadians, Vec3 position);
  // Appends a group carried by joint (-1: none) using material; later faces go
  // into it.
  void beginGroup(std::string_view name, int joint, int material);
  int addMaterial(std::string_view name, std::string_view textureFile);

  // A flat convex planar polygon, turned so that its front side faces along
  // outward (the direction away from the solid it bounds).
  void addFace(std::vector<Vec3> polygon, Vec3 outward, const UvMapper& uv);
  // A quad with its own normal per corner (smooth shading) and given texture
  // coordinates, turned to face along its normals.
  void addSmoothQuad(const Vec3 (&corners)[4], const Vec3 (&normals)[4], const Vec2 (&uv)[4]);
  // An axis-aligned box from lo to hi, all six faces.
  void addBox(Vec3 lo, Vec3 hi, const UvMapper& uv);

 private:
  void addTriangle(const Vec3 (&p)[3], const Vec3 (&n)[3], const Vec2 (&uv)[3]);

  Ms3dModel& model_;
  int groupJoint_ = -1;
};

// Copies text into a fixed name field, cut so that a terminator always fits.
template <std::size_t N>
void setName(char (&field)[N], std::string_view text) {
  const std::size_t used = text.size() < N - 1 ? text.size() : N - 1;
  for (std::size_t i = 0; i < N; ++i) field[i] = i < used ? text[i] : '\0';
}

}  // namespace skid::content
