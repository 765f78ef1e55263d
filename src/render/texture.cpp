// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/texture.h"

#include <utility>

#include "platform/seam/gl.h"

namespace skid {

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    release();
    width = other.width;
    height = other.height;
    glName = std::exchange(other.glName, 0u);
  }
  return *this;
}

void Texture::release() {
  if (glName != 0) {
    GLuint name = glName;
    glDeleteTextures(1, &name);
    glName = 0;
  }
}

}  // namespace skid
