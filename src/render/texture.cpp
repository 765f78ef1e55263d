#include "render/texture.h"

#include <utility>

#include "platform/gl.h"

namespace skid {

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    release();
    pixels = std::move(other.pixels);
    bitsPerPixel = other.bitsPerPixel;
    width = other.width;
    height = other.height;
    glName = std::exchange(other.glName, 0u);
    format = other.format;
  }
  return *this;
}

void Texture::release() {
  pixels.clear();
  pixels.shrink_to_fit();
  if (glName != 0) {
    GLuint name = glName;
    glDeleteTextures(1, &name);
    glName = 0;
  }
}

}  // namespace skid
