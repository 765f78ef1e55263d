// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the desktop's settings say about the wallpaper, and where they say it.
#pragma once
#include <string>
#include <utility>

namespace skid::platform {

struct WallpaperSetting {
  enum class State {
    Absent,     // this desktop's settings are not on this machine
    NoPicture,  // they are, and choose no picture the saver can read
    Picture,    // they name path (empty: an empty setting)
  };
  State state = State::Absent;
  std::string path;
  // Where the setting was read, for a message about it.
  std::string source;
};

inline WallpaperSetting noPictureIn(std::string source) {
  return {WallpaperSetting::State::NoPicture, {}, std::move(source)};
}

}  // namespace skid::platform
