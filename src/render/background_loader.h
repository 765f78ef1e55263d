// The ground picture taken from a file: the wallpaper or a random picture of the
// user's folder, with the fall-backs between them.
#pragma once
#include <functional>
#include <string>

#include "platform/desktop.h"

namespace skid {

struct Settings;

// Every loaded picture becomes a texture of this size, whatever its own.
inline constexpr int kBackgroundPictureSize = 512;

// Where the wallpaper's file is; the desktop's setting unless a host or a test
// knows better.
using WallpaperReader = std::function<bool(std::string& path)>;

// Loads the picture file at path, or, when path is no picture, a random picture
// of the folder path names, as the ground texture. When it fails there is no
// ground picture (the process state's groundTexture is 0).
bool loadBackgroundPicture(const std::string& path);

// Loads the ground picture the settings ask for: nothing for the screen grab
// (made when the window was created); the wallpaper, or the random folder when
// there is no wallpaper setting; a random picture, or the wallpaper when none of
// the folder loads. A fall-back may change BGType, in memory only.
void loadBackground(Settings& settings, const WallpaperReader& readWallpaper = platform::readWallpaperPath);

}  // namespace skid
