// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Emitting models to the GL: groups into display lists, cars joint by joint, and
// whole models (the sky) with or without their textures.
#include <algorithm>

#include "render/texture.h"
#include "platform/seam/gl.h"
#include "render/car_model.h"
#include "sim/car_skeleton.h"

namespace skid {
namespace {

constexpr std::uint8_t kSphereMapped = 0x80;

void emitCorners(const Ms3dModel& model, const Ms3dGroup& group) {
  for (const std::uint16_t triangleIndex : group.triangleIndices) {
    const Ms3dTriangle& triangle = model.triangles[triangleIndex];
    for (int corner = 0; corner < 3; ++corner) {
      glNormal3fv(triangle.normals[corner]);
      // Images reach the GL bottom row first, so t counts from the other edge.
      glTexCoord2f(triangle.s[corner], 1.0f - triangle.t[corner]);
      glVertex3fv(model.vertices[triangle.vertexIndices[corner]].position);
    }
  }
}

void emitTriangles(const Ms3dModel& model, const Ms3dGroup& group) {
  glBegin(GL_TRIANGLES);
  emitCorners(model, group);
  glEnd();
}

GLuint textureOfMaterial(const std::vector<Texture>& textures, std::int8_t materialIndex) {
  if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= textures.size()) return 0;
  return textures[materialIndex].glName;
}

bool isSphereMapped(const Ms3dModel& model, std::int8_t materialIndex) {
  if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= model.materials.size()) return false;
  return (model.materials[materialIndex].mode & kSphereMapped) != 0;
}

}  // namespace

void drawJointGroups(const Ms3dModel& model, const std::vector<std::int32_t>& groupJoint, std::int32_t joint) {
  glBegin(GL_TRIANGLES);
  for (std::size_t g = 0; g < model.groups.size() && g < groupJoint.size(); ++g)
    if (groupJoint[g] == joint) emitCorners(model, model.groups[g]);
  glEnd();
}

void drawCarModel(const CarModel& carModel, const CarSkeleton& pose) {
  const auto joints = std::min<std::size_t>(static_cast<std::size_t>(pose.jointCount()), carModel.jointLists.size());
  for (std::size_t j = 0; j < joints; ++j) {
    if (carModel.jointLists[j] == 0) continue;
    glPushMatrix();
    glMultMatrixf(pose.joints[j].absolute.m);
    glCallList(carModel.jointLists[j]);
    glPopMatrix();
  }
}

void drawTexturedModel(const Ms3dModel& model, const std::vector<Texture>* textures) {
  if (textures == nullptr) {
    drawUntexturedModel(model);
    return;
  }
  for (const Ms3dGroup& group : model.groups) {
    glBindTexture(GL_TEXTURE_2D, textureOfMaterial(*textures, group.materialIndex));
    emitTriangles(model, group);
  }
}

void drawUntexturedModel(const Ms3dModel& model) {
  for (const Ms3dGroup& group : model.groups) {
    const bool sphereMapped = isSphereMapped(model, group.materialIndex);
    if (sphereMapped) {
      glEnable(GL_TEXTURE_GEN_S);
      glEnable(GL_TEXTURE_GEN_T);
    }
    emitTriangles(model, group);
    if (sphereMapped) {
      glDisable(GL_TEXTURE_GEN_S);
      glDisable(GL_TEXTURE_GEN_T);
    }
  }
}

}  // namespace skid
