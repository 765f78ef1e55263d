// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/background_loader.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "formats/alpha_modes.h"
#include "formats/image_search.h"
#include "render/background_texture.h"
#include "render/new_texture.h"
#include "render/picture_loader.h"
#include "settings/settings.h"

namespace skid {
namespace {

// The old name must not outlive its texture: GL hands deleted names out again,
// and a failed load would leave the ground bound to some other texture.
void replaceGroundTexture(const TexturePixels& pixels) {
  releaseBackgroundTexture();
  if (!pixels.empty()) setBackgroundTexture(uploadLinearTexture(pixels.width, pixels.height, pixels.rgba.data()));
}

// Subfolders count where the search takes pictures from them.
bool folderHasPictures(const std::string& folder) { return !pictureFolders(folder).empty(); }

bool namesFolder(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

bool decodeFolderPick(const std::string& folder, TexturePixels& pixels, std::string& why) {
  std::string name;
  if (!pickRandomImage(folder, name)) {
    why = "the folder holds no picture the saver reads";
    return false;
  }
  return decodeBackgroundPicture(folder + name, pixels, &why);
}

// A start may choose the ground twice (a grab that fails late); the wallpaper
// is told once.
void tellWallpaperFailed(const platform::WallpaperSetting& wallpaper, const std::string& why) {
  static std::mutex guard;
  static std::string told;
  const std::lock_guard<std::mutex> lock(guard);
  if (told == wallpaper.path) return;
  told = wallpaper.path;
  std::fprintf(stderr,
               "skidplane: the wallpaper %s (set in %s) cannot be shown: %s; a picture of the image folder is shown "
               "instead, if there is one.\n",
               wallpaper.path.c_str(), wallpaper.source.c_str(), why.c_str());
}

bool decodeCandidate(const GroundCandidate& candidate, const GroundFacts& facts, TexturePixels& pixels) {
  std::string why;
  bool decoded = false;
  switch (candidate.source) {
    case GroundSource::Wallpaper: decoded = decodeBackgroundPicture(candidate.path, pixels, &why); break;
    case GroundSource::Folder: decoded = decodeFolderPick(candidate.path, pixels, why); break;
    case GroundSource::Screen:
    case GroundSource::Bare: return true;
  }
  const bool wallpaper =
      candidate.source == GroundSource::Wallpaper || candidate.reason == GroundReason::WallpaperNamesFolder;
  if (!decoded && wallpaper) tellWallpaperFailed(facts.wallpaper, why);
  return decoded;
}

}  // namespace

GroundFacts groundFactsOf(const Settings& settings) {
  GroundFacts facts;
  facts.BGType = settings.BGType;
  facts.BGPath = settings.BGPath;
  return facts;
}

bool decodeBackgroundPicture(const std::string& path, TexturePixels& pixels, std::string* why) {
  pixels = {};
  PictureLoader loader;
  const int size = kBackgroundPictureSize;
  if (!loader.openPictureFile(path, size, size, why)) return false;
  loader.measurePicture();
  loader.targetWidth = kBackgroundPictureSize;
  loader.targetHeight = kBackgroundPictureSize;
  loader.alphaMode = kAlphaOpaque;
  if (!loader.renderPicture()) {
    if (why != nullptr) *why = "it cannot be drawn at the ground's size";
    return false;
  }
  loader.applyAlphaMode();
  loader.handPixelsTo(pixels);
  return true;
}

PreparedBackground prepareBackground(GroundFacts facts, const WallpaperReader& readWallpaper) {
  if (needsWallpaperSetting(facts)) {
    facts.wallpaper = readWallpaper();
    facts.wallpaperIsFolder = namesFolder(facts.wallpaper.path);
    facts.folderHasPictures = folderHasPictures(facts.BGPath);
  }
  const GroundPlan plan = chooseGround(facts);
  PreparedBackground background{facts.BGType, plan.BGType, plan.candidates.front().source != GroundSource::Screen, {}};
  for (const GroundCandidate& candidate : plan.candidates)
    if (decodeCandidate(candidate, facts, background.pixels)) break;
  return background;
}

void useBackground(PreparedBackground& background, Settings& settings) {
  settings.BGType = background.BGType;
  if (!background.fromFile) return;
  replaceGroundTexture(background.pixels);
  background.pixels = {};
}

void loadBackground(Settings& settings, const GroundFacts& facts, const WallpaperReader& readWallpaper) {
  PreparedBackground background = prepareBackground(facts, readWallpaper);
  useBackground(background, settings);
}

bool loadBackgroundPicture(const std::string& path) {
  TexturePixels pixels;
  const bool decoded = decodeBackgroundPicture(path, pixels);
  replaceGroundTexture(pixels);
  return decoded;
}

}  // namespace skid
