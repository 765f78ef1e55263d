#include "render/picture_texture.h"

#include "render/picture_loader.h"
#include "render/texture.h"

namespace skid {

bool loadPictureTexture(Texture& texture, const std::uint8_t* bytes, std::size_t count, std::int32_t alphaMode) {
  PictureLoader loader;
  if (!loader.openPictureMemory(bytes, count)) return false;
  loader.alphaMode = alphaMode;
  if (!loader.renderPicture()) return false;
  loader.applyAlphaMode();
  loader.uploadPicture();
  texture.width = loader.targetWidth;
  texture.height = loader.targetHeight;
  texture.glName = loader.texture;
  loader.closePicture();
  return true;
}

}  // namespace skid
