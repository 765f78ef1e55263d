// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The user's desktop: the screen as the saver found it, and the wallpaper setting.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/seam/wallpaper_setting.h"

namespace skid::platform {

// What the screen showed when the saver started. Each host supplies one: X11 and
// GDI grab the real screen, the offscreen host shows a picture file or a test card.
class ScreenSource {
 public:
  virtual ~ScreenSource() = default;
  // The primary screen's size in pixels.
  virtual bool screenSize(int& width, int& height) = 0;
  // The whole primary screen squeezed or stretched into width x height pixels
  // laid out as the ground texture takes them: R, G, B, 255, bottom row first.
  // Once screenSize has answered, grab may run on a thread of its own while the
  // window system makes the OpenGL window, so it must not use the window
  // system's connection that the window is made through.
  virtual bool grab(int width, int height, std::vector<std::uint8_t>& pixels) = 0;
  // Gives back what the source keeps of the screen once the ground texture is
  // made from it; a later grab may fail.
  virtual void releasePicture() {}
};

// What the desktop's wallpaper setting names, and where it was read; absent
// where there is no such setting or it cannot be read.
WallpaperSetting readWallpaperSetting();

}  // namespace skid::platform
