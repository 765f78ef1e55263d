#include "render/background_texture.h"

#include "core/process_state.h"
#include "platform/gl.h"

namespace skid {

void releaseBackgroundTexture() {
  std::uint32_t& texture = processState().groundTexture;
  if (texture == 0) return;
  const GLuint name = texture;
  glDeleteTextures(1, &name);
  texture = 0;
}

}  // namespace skid
