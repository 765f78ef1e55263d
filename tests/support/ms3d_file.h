// Writes an Ms3dModel as the bytes of an MS3D file, section after section, so
// tests can load models they built and compare what comes back.
#pragma once
#include <cstdint>
#include <vector>

#include "formats/ms3d_model.h"
#include "support/byte_writer.h"

namespace skid::testing {

inline void writeMs3dKeyframes(ByteWriter& out, const std::vector<Ms3dKeyframe>& keys) {
  for (const Ms3dKeyframe& key : keys) out.f32(key.time).f32(key.value[0]).f32(key.value[1]).f32(key.value[2]);
}

inline void writeMs3dFloats(ByteWriter& out, const float* values, int count) {
  for (int i = 0; i < count; ++i) out.f32(values[i]);
}

inline void writeMs3dText(ByteWriter& out, const char* field, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) out.u8(static_cast<std::uint8_t>(field[i]));
}

// The current time of the animation header, which loading discards, is written as 0.
inline std::vector<std::uint8_t> encodeMs3d(const Ms3dModel& model, std::int32_t version = 4) {
  ByteWriter out;
  out.text("MS3D000000", 10).i32(version);
  out.u16(static_cast<std::uint32_t>(model.vertices.size()));
  for (const Ms3dVertex& v : model.vertices) {
    out.u8(v.flags);
    writeMs3dFloats(out, v.position, 3);
    out.i8(v.jointIndex).u8(v.referenceCount);
  }
  out.u16(static_cast<std::uint32_t>(model.triangles.size()));
  for (const Ms3dTriangle& t : model.triangles) {
    out.u16(t.flags).u16(t.vertexIndices[0]).u16(t.vertexIndices[1]).u16(t.vertexIndices[2]);
    for (const auto& normal : t.normals) writeMs3dFloats(out, normal, 3);
    writeMs3dFloats(out, t.s, 3);
    writeMs3dFloats(out, t.t, 3);
    out.u8(t.smoothingGroup).u8(t.groupIndex);
  }
  out.u16(static_cast<std::uint32_t>(model.groups.size()));
  for (const Ms3dGroup& g : model.groups) {
    out.u8(g.flags);
    writeMs3dText(out, g.name, sizeof g.name);
    out.u16(static_cast<std::uint32_t>(g.triangleIndices.size()));
    for (std::uint16_t index : g.triangleIndices) out.u16(index);
    out.i8(g.materialIndex);
  }
  out.u16(static_cast<std::uint32_t>(model.materials.size()));
  for (const Ms3dMaterial& m : model.materials) {
    writeMs3dText(out, m.name, sizeof m.name);
    for (const float* colour : {m.ambient, m.diffuse, m.specular, m.emissive}) writeMs3dFloats(out, colour, 4);
    out.f32(m.shininess).f32(m.transparency).u8(m.mode);
    writeMs3dText(out, m.texture, sizeof m.texture);
    writeMs3dText(out, m.alphaMap, sizeof m.alphaMap);
  }
  out.f32(model.framesPerSecond).f32(0).i32(model.totalFrames);
  out.u16(static_cast<std::uint32_t>(model.joints.size()));
  for (const Ms3dJoint& j : model.joints) {
    out.u8(j.flags);
    writeMs3dText(out, j.name, sizeof j.name);
    writeMs3dText(out, j.parentName, sizeof j.parentName);
    writeMs3dFloats(out, j.rotation, 3);
    writeMs3dFloats(out, j.position, 3);
    out.u16(static_cast<std::uint32_t>(j.rotationKeys.size())).u16(static_cast<std::uint32_t>(j.positionKeys.size()));
    writeMs3dKeyframes(out, j.rotationKeys);
    writeMs3dKeyframes(out, j.positionKeys);
  }
  return out.data();
}

}  // namespace skid::testing
