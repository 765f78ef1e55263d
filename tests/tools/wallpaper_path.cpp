// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Prints the wallpaper file the desktop's settings name, read as the saver reads
// it, or ends with 1 when there is none (tests/scripts/wallpaper_readers.sh).
#include <cstdio>
#include <string>

#include "platform/seam/desktop.h"

int main() {
  std::string path;
  if (!skid::platform::readWallpaperPath(path)) return 1;
  std::printf("%s\n", path.c_str());
  return 0;
}
