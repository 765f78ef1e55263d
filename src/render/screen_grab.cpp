#include "render/screen_grab.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/process_state.h"
#include "render/background_texture.h"
#include "render/new_texture.h"
#include "platform/desktop.h"
#include "platform/gl.h"

namespace skid {
namespace {

int powerOfTwoAtLeast(int size) {
  int power = 1;
  while (power < size && power <= (1 << 29)) power *= 2;
  return power;
}

}  // namespace

GrabSize grabTextureSize(int screenWidth, int screenHeight, int maxTextureSize) {
  return {std::min(powerOfTwoAtLeast(screenWidth), maxTextureSize),
          std::min(powerOfTwoAtLeast(screenHeight), maxTextureSize)};
}

bool grabScreen(platform::ScreenSource& screen) {
  int screenWidth = 0;
  int screenHeight = 0;
  if (!screen.screenSize(screenWidth, screenHeight) || screenWidth <= 0 || screenHeight <= 0) return false;
  GLint maxTextureSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
  GrabSize size = grabTextureSize(screenWidth, screenHeight, std::max(maxTextureSize, 1));

  std::vector<std::uint8_t> pixels;
  if (!screen.grab(size.width, size.height, pixels) ||
      pixels.size() != static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4) {
    return false;
  }
  releaseBackgroundTexture();
  processState().groundTexture = uploadLinearTexture(size.width, size.height, pixels.data());
  return true;
}

}  // namespace skid
