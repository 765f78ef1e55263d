// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "mesh_builder.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace skid::content {

namespace {

Vec3 add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

Vec3 unit(Vec3 v) {
  v.normalize();
  return v;
}

}  // namespace

int MeshBuilder::addJoint(std::string_view name, int parent, Vec3 rotationRadians, Vec3 position) {
  Ms3dJoint joint;
  setName(joint.name, name);
  if (parent >= 0)
    std::copy(std::begin(model_.joints[parent].name), std::end(model_.joints[parent].name), joint.parentName);
  joint.rotation[0] = rotationRadians.x;
  joint.rotation[1] = rotationRadians.y;
  joint.rotation[2] = rotationRadians.z;
  joint.position[0] = position.x;
  joint.position[1] = position.y;
  joint.position[2] = position.z;
  model_.joints.push_back(std::move(joint));
  return static_cast<int>(model_.joints.size()) - 1;
}

void MeshBuilder::beginGroup(std::string_view name, int joint, int material) {
  Ms3dGroup group;
  setName(group.name, name);
  group.materialIndex = static_cast<std::int8_t>(material);
  model_.groups.push_back(std::move(group));
  groupJoint_ = joint;
}

int MeshBuilder::addMaterial(std::string_view name, std::string_view textureFile) {
  Ms3dMaterial material;
  setName(material.name, name);
  setName(material.texture, textureFile);
  for (int i = 0; i < 4; ++i) {
    material.ambient[i] = i < 3 ? 0.2f : 1.0f;
    material.diffuse[i] = i < 3 ? 0.8f : 1.0f;
    material.specular[i] = i < 3 ? 0.0f : 1.0f;
    material.emissive[i] = i < 3 ? 0.0f : 1.0f;
  }
  material.transparency = 1.0f;
  model_.materials.push_back(material);
  return static_cast<int>(model_.materials.size()) - 1;
}

void MeshBuilder::addTriangle(const Vec3 (&p)[3], const Vec3 (&n)[3], const Vec2 (&uv)[3]) {
  assert(!model_.groups.empty());
  Ms3dTriangle triangle;
  for (int corner = 0; corner < 3; ++corner) {
    Ms3dVertex vertex;
    vertex.jointIndex = static_cast<std::int8_t>(groupJoint_);
    vertex.position[0] = p[corner].x;
    vertex.position[1] = p[corner].y;
    vertex.position[2] = p[corner].z;
    triangle.vertexIndices[corner] = static_cast<std::uint16_t>(model_.vertices.size());
    model_.vertices.push_back(vertex);
    triangle.normals[corner][0] = n[corner].x;
    triangle.normals[corner][1] = n[corner].y;
    triangle.normals[corner][2] = n[corner].z;
    triangle.s[corner] = uv[corner].x;
    triangle.t[corner] = uv[corner].y;
  }
  triangle.smoothingGroup = 1;
  triangle.groupIndex = static_cast<std::uint8_t>(model_.groups.size() - 1);
  model_.groups.back().triangleIndices.push_back(static_cast<std::uint16_t>(model_.triangles.size()));
  model_.triangles.push_back(triangle);
}

void MeshBuilder::addFace(std::vector<Vec3> polygon, Vec3 outward, const UvMapper& uv) {
  if (polygon.size() < 3) return;
  // Newell's method: robust for polygons with repeated or collinear corners.
  Vec3 normal;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    normal.x += (a.y - b.y) * (a.z + b.z);
    normal.y += (a.z - b.z) * (a.x + b.x);
    normal.z += (a.x - b.x) * (a.y + b.y);
  }
  if (lengthSquared(normal) < 1e-12f) return;  // degenerate: nothing to see
  if (dot(normal, outward) < 0) {
    std::reverse(polygon.begin(), polygon.end());
    normal = normal.scaled(-1.0f);
  }
  normal = unit(normal);
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    const Vec3 p[3] = {polygon[0], polygon[i], polygon[i + 1]};
    if (lengthSquared(cross(subtract(p[1], p[0]), subtract(p[2], p[0]))) < 1e-14f) continue;
    const Vec3 n[3] = {normal, normal, normal};
    const Vec2 t[3] = {uv(p[0], normal), uv(p[1], normal), uv(p[2], normal)};
    addTriangle(p, n, t);
  }
}

void MeshBuilder::addSmoothQuad(const Vec3 (&c)[4], const Vec3 (&n)[4], const Vec2 (&uv)[4]) {
  // The diagonals' cross product faces the quad's front even when two corners meet.
  const Vec3 facing = cross(subtract(c[2], c[0]), subtract(c[3], c[1]));
  const Vec3 meant = add(add(n[0], n[1]), add(n[2], n[3]));
  const bool keep = dot(facing, meant) >= 0;
  for (const auto& [a, b, d] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
    const int i1 = keep ? b : d, i2 = keep ? d : b;
    if (lengthSquared(cross(subtract(c[i1], c[a]), subtract(c[i2], c[a]))) < 1e-14f) continue;
    addTriangle({c[a], c[i1], c[i2]}, {n[a], n[i1], n[i2]}, {uv[a], uv[i1], uv[i2]});
  }
}

void MeshBuilder::addBox(Vec3 lo, Vec3 hi, const UvMapper& uv) {
  const Vec3 centre = add(lo, hi).scaled(0.5f);
  auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 middle = add(add(a, b), add(c, d)).scaled(0.25f);
    addFace({a, b, c, d}, subtract(middle, centre), uv);
  };
  face({lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z});
  face({hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z});
  face({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z});
  face({lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});
  face({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z});
  face({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});
}

}  // namespace skid::content
