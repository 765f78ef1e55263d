#include "render/background_loader.h"

#include "core/process_state.h"
#include "formats/alpha_modes.h"
#include "render/background_texture.h"
#include "formats/image_search.h"
#include "render/picture_loader.h"
#include "settings/folder_path.h"
#include "settings/settings.h"

namespace skid {

bool loadBackgroundPicture(const std::string& path) {
  // The old name must not outlive its texture: GL hands deleted names out again,
  // and a failed load would leave the ground bound to some other texture.
  releaseBackgroundTexture();
  PictureLoader loader;
  if (!loader.openPictureFile(path)) {
    std::string folder = withFinalSeparator(path);
    std::string name;
    if (!pickRandomImage(folder, name) || !loader.openPictureFile(folder + name)) return false;
  }
  loader.measurePicture();
  loader.targetWidth = kBackgroundPictureSize;
  loader.targetHeight = kBackgroundPictureSize;
  loader.alphaMode = kAlphaOpaque;
  if (!loader.renderPicture()) return false;
  loader.applyAlphaMode();
  loader.uploadPicture();
  processState().groundTexture = loader.texture;
  loader.closePicture();
  return true;
}

void loadBackground(Settings& settings, const WallpaperReader& readWallpaper) {
  std::string wallpaper;
  switch (settings.BGType) {
    case UseMyWallpaper:
      if (readWallpaper(wallpaper)) {
        loadBackgroundPicture(wallpaper);  // a wallpaper that fails leaves the ground bare
        return;
      }
      settings.BGType = LoadRandomImage;
      [[fallthrough]];
    case LoadRandomImage:
      if (loadBackgroundPicture(settings.BGPath)) return;
      loadBackgroundPicture(readWallpaper(wallpaper) ? wallpaper : settings.BGPath);
      return;
    default:
      return;  // the screen grab was made when the window was created
  }
}

}  // namespace skid
