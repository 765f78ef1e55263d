// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The ground picture taken from a file: the wallpaper or a random picture of the
// user's folder, with the fall-backs between them. The choice and the decode need
// no GL and may run on any thread; the texture is made on the GL thread after.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/seam/desktop.h"
#include "render/texture_pixels.h"

namespace skid {

struct Settings;

// Every loaded picture becomes a texture of this size, whatever its own.
inline constexpr int kBackgroundPictureSize = 512;

// Where the wallpaper's file is; the desktop's setting unless a host or a test
// knows better.
using WallpaperReader = std::function<bool(std::string& path)>;

// The ground picture chosen and decoded for a background mode.
struct PreparedBackground {
  std::int32_t preparedFor = 0;  // the mode asked for
  std::int32_t BGType = 0;       // the mode after its fall-backs
  bool fromFile = false;         // false: the screen grab's texture is left alone
  TexturePixels pixels;          // empty when no file loaded: a bare ground
};

// The picture file at path, or, when path is no picture, a random picture of the
// folder path names, at the ground texture's size. False when neither loads.
bool decodeBackgroundPicture(const std::string& path, TexturePixels& pixels);

// Chooses and decodes the ground picture BGType asks for: nothing for the screen
// grab (made when the window was created); the wallpaper, or the random folder
// when there is no wallpaper setting; a random picture, or the wallpaper when
// none of the folder loads.
PreparedBackground prepareBackground(std::int32_t BGType, const std::string& BGPath,
                                     const WallpaperReader& readWallpaper = platform::readWallpaperPath);
// Makes a prepared file picture the ground texture (none when it failed: the old
// one is dropped either way) and its mode, after the fall-backs, the settings'
// BGType, in memory only. Needs the GL context current.
void useBackground(PreparedBackground& background, Settings& settings);

// Both in one go: the ground picture the settings ask for.
void loadBackground(Settings& settings, const WallpaperReader& readWallpaper = platform::readWallpaperPath);
// The picture of decodeBackgroundPicture as the ground texture; without one
// there is no ground picture (backgroundTexture() is 0).
bool loadBackgroundPicture(const std::string& path);

}  // namespace skid
