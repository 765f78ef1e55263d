#include "render/background_texture.h"

#include "platform/gl.h"

namespace skid {

std::uint32_t backgroundTexture = 0;

void releaseBackgroundTexture() {
  if (backgroundTexture == 0) return;
  GLuint name = backgroundTexture;
  glDeleteTextures(1, &name);
  backgroundTexture = 0;
}

}  // namespace skid
