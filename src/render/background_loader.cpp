// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/background_loader.h"

#include "formats/alpha_modes.h"
#include "render/background_texture.h"
#include "formats/image_search.h"
#include "render/new_texture.h"
#include "render/picture_loader.h"
#include "settings/folder_path.h"
#include "settings/settings.h"

namespace skid {
namespace {

// The old name must not outlive its texture: GL hands deleted names out again,
// and a failed load would leave the ground bound to some other texture.
void replaceGroundTexture(const TexturePixels& pixels) {
  releaseBackgroundTexture();
  if (!pixels.empty()) setBackgroundTexture(uploadLinearTexture(pixels.width, pixels.height, pixels.rgba.data()));
}

}  // namespace

bool decodeBackgroundPicture(const std::string& path, TexturePixels& pixels) {
  pixels = {};
  PictureLoader loader;
  const int size = kBackgroundPictureSize;
  if (!loader.openPictureFile(path, size, size)) {
    std::string folder = withFinalSeparator(path);
    std::string name;
    if (!pickRandomImage(folder, name) || !loader.openPictureFile(folder + name, size, size)) return false;
  }
  loader.measurePicture();
  loader.targetWidth = kBackgroundPictureSize;
  loader.targetHeight = kBackgroundPictureSize;
  loader.alphaMode = kAlphaOpaque;
  if (!loader.renderPicture()) return false;
  loader.applyAlphaMode();
  loader.handPixelsTo(pixels);
  return true;
}

PreparedBackground prepareBackground(std::int32_t BGType, const std::string& BGPath,
                                     const WallpaperReader& readWallpaper) {
  PreparedBackground background{BGType, BGType, true, {}};
  std::string wallpaper;
  switch (BGType) {
    case UseMyWallpaper:
      if (readWallpaper(wallpaper)) {
        decodeBackgroundPicture(wallpaper, background.pixels);  // a wallpaper that fails leaves the ground bare
        return background;
      }
      background.BGType = LoadRandomImage;
      [[fallthrough]];
    case LoadRandomImage:
      if (decodeBackgroundPicture(BGPath, background.pixels)) return background;
      decodeBackgroundPicture(readWallpaper(wallpaper) ? wallpaper : BGPath, background.pixels);
      return background;
    default:
      background.fromFile = false;  // the screen grab was made when the window was created
      return background;
  }
}

void useBackground(PreparedBackground& background, Settings& settings) {
  settings.BGType = background.BGType;
  if (!background.fromFile) return;
  replaceGroundTexture(background.pixels);
  background.pixels = {};
}

void loadBackground(Settings& settings, const WallpaperReader& readWallpaper) {
  PreparedBackground background = prepareBackground(settings.BGType, settings.BGPath, readWallpaper);
  useBackground(background, settings);
}

bool loadBackgroundPicture(const std::string& path) {
  TexturePixels pixels;
  const bool decoded = decodeBackgroundPicture(path, pixels);
  replaceGroundTexture(pixels);
  return decoded;
}

}  // namespace skid
