#include <algorithm>
#include <cstddef>

#include "formats/alpha_modes.h"
#include "formats/entry_stream.h"
#include "formats/tga.h"
#include "platform/gl.h"
#include "render/texture.h"
#include "render/tga_upload.h"

namespace skid {

bool uploadTexture(Texture& texture, Image& image, std::int32_t alphaMode) {
  const std::size_t bytesPerPixel = image.bytesPerPixel();
  const std::size_t pixelCount = static_cast<std::size_t>(std::max(image.width, 0)) *
                                 static_cast<std::size_t>(std::max(image.height, 0));
  if (pixelCount == 0 || image.pixels.size() < pixelCount * bytesPerPixel) return false;

  GLuint name = 0;
  glGenTextures(1, &name);
  texture.glName = name;
  texture.width = image.width;
  texture.height = image.height;
  glBindTexture(GL_TEXTURE_2D, name);

  std::vector<std::uint8_t> rgba;
  if (!tryResize(rgba, pixelCount * 4)) return false;
  const std::uint8_t* key = image.pixels.data();
  for (std::size_t i = 0; i < pixelCount; ++i) {
    const std::uint8_t* source = image.pixels.data() + i * bytesPerPixel;
    std::uint8_t* target = rgba.data() + i * 4;
    std::copy(source, source + 3, target);
    target[3] = bytesPerPixel == 4 ? source[3] : bitmapAlpha(alphaMode, source, key);
  }

  glTexImage2D(GL_TEXTURE_2D, 0, 4, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  std::vector<std::uint8_t>().swap(image.pixels);
  return true;
}

}  // namespace skid
