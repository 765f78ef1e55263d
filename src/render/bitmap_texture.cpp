// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The program's own bitmaps: decodeBitmapPixels and uploadMipmappedTexture of
// picture_texture.h.
#include <vector>

#include "formats/alpha_modes.h"
#include "render/new_texture.h"
#include "render/picture_texture.h"
#include "render/texture_pixels.h"
#include "platform/seam/gl.h"
#include "platform/seam/resources.h"

namespace skid {

bool decodeBitmapPixels(int resourceId, std::int32_t alphaMode, TexturePixels& pixels) {
  platform::ResourceBitmap bitmap;
  if (!platform::loadResourceBitmap(resourceId, bitmap) || bitmap.width <= 0 || bitmap.height <= 0) return false;
  const std::size_t width = static_cast<std::size_t>(bitmap.width);
  const std::size_t height = static_cast<std::size_t>(bitmap.height);
  const std::uint8_t* key = bitmap.rgb.data();  // the top-left pixel

  // Output row 0 is the bitmap's bottom row, as OpenGL expects.
  std::vector<std::uint8_t> rgba(width * height * 4);
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* in = &bitmap.rgb[y * width * 3];
    std::uint8_t* out = &rgba[(height - 1 - y) * width * 4];
    for (std::size_t x = 0; x < width; ++x, in += 3, out += 4) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      out[3] = bitmapAlpha(alphaMode, in, key);
    }
  }
  pixels.width = bitmap.width;
  pixels.height = bitmap.height;
  pixels.rgba.swap(rgba);
  return true;
}

std::uint32_t uploadMipmappedTexture(const TexturePixels& pixels) {
  if (pixels.empty()) return 0;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  std::uint32_t name = bindNewTexture(GL_CLAMP, GL_LINEAR_MIPMAP_LINEAR);
  if (gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.rgba.data()) != 0) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
  }
  return name;
}

}  // namespace skid
