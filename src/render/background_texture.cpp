// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/background_texture.h"

#include "platform/seam/gl.h"

namespace skid {
namespace {

struct GroundPicture {
  std::uint32_t name = 0;
  std::uint64_t generation = 0;
};

GroundPicture& groundPicture() {
  static GroundPicture picture;
  return picture;
}

}  // namespace

std::uint32_t backgroundTexture() { return groundPicture().name; }

std::uint64_t backgroundTextureGeneration() { return groundPicture().generation; }

void releaseBackgroundTexture() {
  GroundPicture& picture = groundPicture();
  if (picture.name == 0) return;
  const GLuint name = picture.name;
  glDeleteTextures(1, &name);
  picture.name = 0;
  ++picture.generation;
}

void setBackgroundTexture(std::uint32_t name) {
  releaseBackgroundTexture();
  GroundPicture& picture = groundPicture();
  picture.name = name;
  ++picture.generation;
}

}  // namespace skid
