// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The ground picture taken from a file: the wallpaper or a random picture of the
// user's folder, in the order settings/ground_choice.h gives. The choice and the
// decode need no GL and may run on any thread; the texture is made on the GL
// thread after.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/seam/desktop.h"
#include "render/texture_pixels.h"
#include "settings/ground_choice.h"

namespace skid {

struct Settings;

// Every loaded picture becomes a texture of this size, whatever its own.
inline constexpr int kBackgroundPictureSize = 512;

// The desktop's wallpaper setting; the desktop's own unless a host or a test
// knows better.
using WallpaperReader = std::function<platform::WallpaperSetting()>;

// The ground picture chosen and decoded for a background mode.
struct PreparedBackground {
  std::int32_t preparedFor = 0;  // the mode asked for
  std::int32_t BGType = 0;       // the mode after its fall-backs
  bool fromFile = false;         // false: the screen grab's texture is left alone
  TexturePixels pixels;          // empty when no file loaded: a bare ground
};

// What the settings say about the ground: their kind and folder.
GroundFacts groundFactsOf(const Settings& settings);

// The picture file at path at the ground texture's size; false, with why, when it
// does not load.
bool decodeBackgroundPicture(const std::string& path, TexturePixels& pixels, std::string* why = nullptr);

// Fills in what the files say (the wallpaper setting, which only kinds that may
// fall back to it read, and whether the folders hold pictures), then decodes the
// first ground of the plan that loads. A wallpaper that does not load is told on
// standard error, with why, before the next ground is tried.
PreparedBackground prepareBackground(GroundFacts facts,
                                     const WallpaperReader& readWallpaper = platform::readWallpaperSetting);
// Makes a prepared file picture the ground texture (none when it failed: the old
// one is dropped either way) and its mode, after the fall-backs, the settings'
// BGType, in memory only. Needs the GL context current.
void useBackground(PreparedBackground& background, Settings& settings);

// Both in one go: the ground picture the facts ask for.
void loadBackground(Settings& settings, const GroundFacts& facts,
                    const WallpaperReader& readWallpaper = platform::readWallpaperSetting);
// The picture file at path as the ground texture; without one there is no ground
// picture (backgroundTexture() is 0).
bool loadBackgroundPicture(const std::string& path);

}  // namespace skid
