// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Prints the wallpaper file the desktop's settings name, read as the saver reads
// it, or ends with 1 when there is none (tests/scripts/wallpaper_readers.sh).
#include <cstdio>

#include "platform/seam/desktop.h"

int main() {
  const skid::platform::WallpaperSetting setting = skid::platform::readWallpaperSetting();
  if (setting.state != skid::platform::WallpaperSetting::State::Picture) return 1;
  std::printf("%s\n", setting.path.c_str());
  return 0;
}
