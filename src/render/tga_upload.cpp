#include <algorithm>
#include <cstddef>

#include "formats/alpha_modes.h"
#include "formats/entry_stream.h"
#include "formats/tga.h"
#include "platform/gl.h"

namespace skid {

bool uploadTexture(Texture& texture, std::int32_t alphaMode) {
  const std::size_t bytesPerPixel = texture.format == GL_RGBA ? 4 : 3;
  const std::size_t pixelCount = static_cast<std::size_t>(std::max(texture.width, 0)) *
                                 static_cast<std::size_t>(std::max(texture.height, 0));
  if (pixelCount == 0 || texture.pixels.size() < pixelCount * bytesPerPixel) return false;

  GLuint name = 0;
  glGenTextures(1, &name);
  texture.glName = name;
  glBindTexture(GL_TEXTURE_2D, name);

  std::vector<std::uint8_t> rgba;
  if (!tryResize(rgba, pixelCount * 4)) return false;
  const std::uint8_t* key = texture.pixels.data();
  for (std::size_t i = 0; i < pixelCount; ++i) {
    const std::uint8_t* source = texture.pixels.data() + i * bytesPerPixel;
    std::uint8_t* target = rgba.data() + i * 4;
    std::copy(source, source + 3, target);
    target[3] = bytesPerPixel == 4 ? source[3] : bitmapAlpha(alphaMode, source, key);
  }

  glTexImage2D(GL_TEXTURE_2D, 0, 4, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  std::vector<std::uint8_t>().swap(texture.pixels);
  return true;
}

}  // namespace skid
