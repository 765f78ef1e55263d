// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/ms3d_writer.h"

#include <algorithm>
#include <utility>

#include "core/little_endian_writer.h"

namespace skid {

namespace {

// Checks, prepares and serialises a model into the sections of an MS3D file, in one forward pass
// through a LittleEndianWriter. After the triangles change, countVertexReferences has to run
// before encodeMs3d, since the encoder writes the stored counts as it finds them. ms3dProblem
// returns the first violation it meets as text; encodeMs3d does not call it, so the order of calls
// rests with the caller. Sections open with a 16-bit count followed by their records, except the
// animation fields between materials and joints.
void putName(LittleEndianWriter& out, const char (&name)[32]) { out.bytes(name, 32); }

// Writes no count of its own: a joint stores both key counts ahead of both key lists, so
// encodeMs3d writes the counts before calling this twice.
void putKeys(LittleEndianWriter& out, const std::vector<Ms3dKeyframe>& keys) {
  for (const Ms3dKeyframe& key : keys) {
    out.f32(key.time);
    for (float v : key.value) out.f32(v);
  }
}

}  // namespace

std::string ms3dProblem(const Ms3dModel& model) {
  constexpr std::size_t kMaxCount = 65535;
  if (model.vertices.size() > kMaxCount) return "more than 65535 vertices";
  if (model.triangles.size() > kMaxCount) return "more than 65535 triangles";
  // Triangles name their group in an unsigned byte; 255 groups use the indices 0 to 254.
  if (model.groups.size() > 255) return "more than 255 groups";
  // Groups name their material in a signed byte that keeps -1 for none; 127 materials use the
  // indices 0 to 126.
  if (model.materials.size() > 127) return "more than 127 materials";
  if (model.joints.size() > 127) return "more than 127 joints";
  // The size is cast to int so that -1 compares as negative and passes, even in a model without
  // joints. Against the unsigned size it would convert to a huge value and be reported.
  for (const Ms3dVertex& v : model.vertices)
    if (v.jointIndex >= static_cast<int>(model.joints.size())) return "a vertex names a joint that does not exist";
  for (const Ms3dTriangle& t : model.triangles) {
    for (std::uint16_t index : t.vertexIndices)
      if (index >= model.vertices.size()) return "a triangle names a vertex that does not exist";
    // A model with triangles but no groups fails here, because even group index 0 is not below 0.
    if (t.groupIndex >= model.groups.size()) return "a triangle names a group that does not exist";
  }
  for (const Ms3dGroup& g : model.groups) {
    if (g.triangleIndices.size() > kMaxCount) return "a group with more than 65535 triangles";
    for (std::uint16_t index : g.triangleIndices)
      if (index >= model.triangles.size()) return "a group names a triangle that does not exist";
    if (g.materialIndex >= static_cast<int>(model.materials.size()))
      return "a group names a material that does not exist";
  }
  for (const Ms3dJoint& j : model.joints)
    if (j.rotationKeys.size() > kMaxCount || j.positionKeys.size() > kMaxCount) return "too many keyframes";
  return {};
}

void countVertexReferences(Ms3dModel& model) {
  // Counted in 32 bits and narrowed only at the end: a vertex named by 300 corners gets 255, where
  // a byte counter would have wrapped to 44.
  std::vector<std::uint32_t> references(model.vertices.size(), 0);
  for (const Ms3dTriangle& t : model.triangles)
    for (std::uint16_t index : t.vertexIndices)
      if (index < references.size()) ++references[index];
  for (std::size_t i = 0; i < references.size(); ++i)
    model.vertices[i].referenceCount = static_cast<std::uint8_t>(std::min<std::uint32_t>(references[i], 255));
}

std::vector<std::uint8_t> encodeMs3d(const Ms3dModel& model, std::int32_t version) {
  LittleEndianWriter out;
  out.bytes("MS3D000000", 10);
  out.i32(version);

  // Only the count is cut to 16 bits, while the loop still writes every record: 65537 vertices
  // would be announced as 1.
  out.u16(static_cast<std::uint16_t>(model.vertices.size()));
  for (const Ms3dVertex& v : model.vertices) {
    out.u8(v.flags);
    for (float c : v.position) out.f32(c);
    // The joint index precedes the reference count here, the reverse of the order in Ms3dVertex,
    // so the struct cannot be copied out whole.
    out.i8(v.jointIndex);
    out.u8(v.referenceCount);
  }

  out.u16(static_cast<std::uint16_t>(model.triangles.size()));
  for (const Ms3dTriangle& t : model.triangles) {
    out.u16(t.flags);
    for (std::uint16_t index : t.vertexIndices) out.u16(index);
    for (const auto& normal : t.normals)
      for (float c : normal) out.f32(c);
    // Texture coordinates go out as all three s values, then all three t values, not as pairs per
    // corner.
    for (float s : t.s) out.f32(s);
    for (float v : t.t) out.f32(v);
    out.u8(t.smoothingGroup);
    out.u8(t.groupIndex);
  }

  out.u16(static_cast<std::uint16_t>(model.groups.size()));
  for (const Ms3dGroup& g : model.groups) {
    out.u8(g.flags);
    putName(out, g.name);
    out.u16(static_cast<std::uint16_t>(g.triangleIndices.size()));
    for (std::uint16_t index : g.triangleIndices) out.u16(index);
    out.i8(g.materialIndex);
  }

  out.u16(static_cast<std::uint16_t>(model.materials.size()));
  for (const Ms3dMaterial& m : model.materials) {
    putName(out, m.name);
    for (const float* colour : {m.ambient, m.diffuse, m.specular, m.emissive})
      for (int i = 0; i < 4; ++i) out.f32(colour[i]);
    out.f32(m.shininess);
    out.f32(m.transparency);
    out.u8(m.mode);
    out.bytes(m.texture, sizeof m.texture);
    out.bytes(m.alphaMap, sizeof m.alphaMap);
  }

  out.f32(model.framesPerSecond);
  out.f32(0.0f);  // current time
  out.i32(model.totalFrames);

  out.u16(static_cast<std::uint16_t>(model.joints.size()));
  for (const Ms3dJoint& j : model.joints) {
    out.u8(j.flags);
    putName(out, j.name);
    putName(out, j.parentName);
    for (float r : j.rotation) out.f32(r);
    for (float p : j.position) out.f32(p);
    out.u16(static_cast<std::uint16_t>(j.rotationKeys.size()));
    out.u16(static_cast<std::uint16_t>(j.positionKeys.size()));
    putKeys(out, j.rotationKeys);
    putKeys(out, j.positionKeys);
  }
  return std::move(out).data();
}

}  // namespace skid
