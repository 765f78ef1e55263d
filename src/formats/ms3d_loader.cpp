// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "formats/entry_stream.h"
#include "core/little_endian.h"
#include "formats/model_check.h"
#include "formats/ms3d_model.h"

namespace skid {
namespace {

constexpr std::array<char, 10> kIdentifier = {'M', 'S', '3', 'D', '0', '0', '0', '0', '0', '0'};

// Sizes of the file's records; groups and joints are followed by their lists.
constexpr std::size_t kVertexSize = 15;
constexpr std::size_t kTriangleSize = 70;
constexpr std::size_t kGroupHeadSize = 35;
constexpr std::size_t kMaterialSize = 361;
constexpr std::size_t kAnimationSize = 12;
constexpr std::size_t kJointHeadSize = 93;
constexpr std::size_t kKeyframeSize = 16;

// Reads the model's sections. Each count is checked against what the entry can
// still hold before anything is allocated for it.
class SectionReader {
 public:
  SectionReader(std::istream& stream, std::uint64_t entrySize) : in_(stream, entrySize) {}

  bool header() {
    std::array<std::uint8_t, 14> bytes;
    if (!in_.read(bytes.data(), bytes.size())) return false;
    const std::int32_t version = loadI32(bytes.data() + 10);
    return std::equal(kIdentifier.begin(), kIdentifier.end(), bytes.begin()) && (version == 3 || version == 4);
  }

  bool vertices(std::vector<Ms3dVertex>& vertices) {
    return records<kVertexSize>(vertices, [](ByteCursor& at, Ms3dVertex& vertex) {
      vertex.flags = at.u8();
      at.floats(vertex.position, 3);
      vertex.jointIndex = at.i8();
      vertex.referenceCount = at.u8();
    });
  }

  bool triangles(std::vector<Ms3dTriangle>& triangles) {
    return records<kTriangleSize>(triangles, [](ByteCursor& at, Ms3dTriangle& triangle) {
      triangle.flags = at.u16();
      for (std::uint16_t& index : triangle.vertexIndices) index = at.u16();
      for (float(&normal)[3] : triangle.normals) at.floats(normal, 3);
      at.floats(triangle.s, 3);
      at.floats(triangle.t, 3);
      triangle.smoothingGroup = at.u8();
      triangle.groupIndex = at.u8();
    });
  }

  bool groups(std::vector<Ms3dGroup>& groups) {
    std::uint16_t count = 0;
    if (!in_.readU16(count) || !in_.holds(count, kGroupHeadSize + 1)) return false;
    groups.resize(count);
    for (Ms3dGroup& group : groups) {
      std::array<std::uint8_t, kGroupHeadSize> head;
      if (!in_.read(head.data(), head.size())) return false;
      ByteCursor at(head.data());
      group.flags = at.u8();
      at.bytes(group.name, sizeof group.name);
      const std::uint16_t triangleCount = at.u16();
      if (!in_.holds(2u * triangleCount + 1u, 1)) return false;  // the indices and the material
      group.triangleIndices.resize(triangleCount);
      for (std::uint16_t& index : group.triangleIndices)
        if (!in_.readU16(index)) return false;
      std::uint8_t material = 0;
      if (!in_.readU8(material)) return false;
      group.materialIndex = static_cast<std::int8_t>(material);
    }
    return true;
  }

  bool materials(std::vector<Ms3dMaterial>& materials) {
    return records<kMaterialSize>(materials, [](ByteCursor& at, Ms3dMaterial& material) {
      at.bytes(material.name, sizeof material.name);
      at.floats(material.ambient, 4);
      at.floats(material.diffuse, 4);
      at.floats(material.specular, 4);
      at.floats(material.emissive, 4);
      material.shininess = at.f32();
      material.transparency = at.f32();
      material.mode = at.u8();
      at.bytes(material.texture, sizeof material.texture);
      at.bytes(material.alphaMap, sizeof material.alphaMap);
    });
  }

  bool animation(Ms3dModel& model) {
    std::array<std::uint8_t, kAnimationSize> bytes;
    if (!in_.read(bytes.data(), bytes.size())) return false;
    ByteCursor at(bytes.data());
    model.framesPerSecond = at.f32();
    at.f32();  // the editor's current time
    model.totalFrames = at.i32();
    return true;
  }

  bool joints(std::vector<Ms3dJoint>& joints) {
    std::uint16_t count = 0;
    if (!in_.readU16(count) || !in_.holds(count, kJointHeadSize)) return false;
    joints.resize(count);
    for (Ms3dJoint& joint : joints) {
      std::array<std::uint8_t, kJointHeadSize> head;
      if (!in_.read(head.data(), head.size())) return false;
      ByteCursor at(head.data());
      joint.flags = at.u8();
      at.bytes(joint.name, sizeof joint.name);
      at.bytes(joint.parentName, sizeof joint.parentName);
      at.floats(joint.rotation, 3);
      at.floats(joint.position, 3);
      const std::uint16_t rotationKeys = at.u16();
      const std::uint16_t positionKeys = at.u16();
      if (!in_.holds(std::uint64_t{rotationKeys} + positionKeys, kKeyframeSize)) return false;
      if (!keyframes(joint.rotationKeys, rotationKeys) || !keyframes(joint.positionKeys, positionKeys)) return false;
    }
    return true;
  }

 private:
  template <std::size_t Size, class Record, class Decode>
  bool records(std::vector<Record>& records, Decode decode) {
    std::uint16_t count = 0;
    if (!in_.readU16(count) || !in_.holds(count, Size)) return false;
    records.resize(count);
    for (Record& record : records) {
      std::array<std::uint8_t, Size> bytes;
      if (!in_.read(bytes.data(), bytes.size())) return false;
      ByteCursor at(bytes.data());
      decode(at, record);
    }
    return true;
  }

  bool keyframes(std::vector<Ms3dKeyframe>& keys, std::uint16_t count) {
    keys.resize(count);
    for (Ms3dKeyframe& key : keys) {
      std::array<std::uint8_t, kKeyframeSize> bytes;
      if (!in_.read(bytes.data(), bytes.size())) return false;
      ByteCursor at(bytes.data());
      key.time = at.f32();
      at.floats(key.value, 3);
    }
    return true;
  }

  EntryStream in_;
};

std::string_view nameOf(const char (&name)[32]) { return {name, strnlen(name, sizeof name)}; }

// Joints name their parent; preparing the bind pose needs each parent before its
// children. A name that matches no joint makes a root and is fine.
bool parentsPrecedeChildren(const std::vector<Ms3dJoint>& joints) {
  std::unordered_map<std::string_view, std::size_t> firstWithName;
  for (std::size_t i = 0; i < joints.size(); ++i) firstWithName.emplace(nameOf(joints[i].name), i);
  for (std::size_t i = 0; i < joints.size(); ++i) {
    const std::string_view parent = nameOf(joints[i].parentName);
    if (parent.empty()) continue;
    const auto found = firstWithName.find(parent);
    if (found != firstWithName.end() && found->second >= i) return false;
  }
  return true;
}

// -1 means none; anything else must name an existing element.
bool noneOrBelow(std::int8_t index, std::size_t count) {
  return index == -1 || (index >= 0 && static_cast<std::size_t>(index) < count);
}

bool indexesAreValid(const Ms3dModel& model) {
  if (findMeshFault(model)) return false;
  const auto vertexJointOk = [&](const Ms3dVertex& v) { return noneOrBelow(v.jointIndex, model.joints.size()); };
  const auto groupMaterialOk = [&](const Ms3dGroup& g) { return noneOrBelow(g.materialIndex, model.materials.size()); };
  const auto triangleGroupOk = [&](const Ms3dTriangle& t) { return t.groupIndex < model.groups.size(); };
  return std::all_of(model.vertices.begin(), model.vertices.end(), vertexJointOk) &&
         std::all_of(model.groups.begin(), model.groups.end(), groupMaterialOk) &&
         std::all_of(model.triangles.begin(), model.triangles.end(), triangleGroupOk) &&
         parentsPrecedeChildren(model.joints);
}

bool readModel(Ms3dModel& model, std::istream& stream, std::uint64_t entrySize) {
  SectionReader read(stream, entrySize);
  return read.header() && read.vertices(model.vertices) && read.triangles(model.triangles) &&
         read.groups(model.groups) && read.materials(model.materials) && read.animation(model) &&
         read.joints(model.joints) && indexesAreValid(model);
}

}  // namespace

bool loadMs3d(Ms3dModel& model, std::istream& stream, std::uint64_t entrySize) {
  model = Ms3dModel{};
  if (readModel(model, stream, entrySize)) return true;
  // A model that ends early or points outside itself is as unusable as one
  // with a wrong header, and is reported the same way.
  model = Ms3dModel{};
  return false;
}

}  // namespace skid
