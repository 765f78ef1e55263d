// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/background_texture.h"

#include "platform/seam/gl.h"

namespace skid {

std::uint32_t& backgroundTexture() {
  static std::uint32_t name = 0;
  return name;
}

void releaseBackgroundTexture() {
  std::uint32_t& texture = backgroundTexture();
  if (texture == 0) return;
  const GLuint name = texture;
  glDeleteTextures(1, &name);
  texture = 0;
}

}  // namespace skid
