// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The desktop's wallpaper: the desktops the session names (XDG_CURRENT_DESKTOP)
// are asked in its order; when it names none the saver knows, the first desktop
// whose settings are on this machine decides, one whose wallpaper was stored for
// the user before one that has only its defaults. A wallpaper whose file is gone is
// no wallpaper: the saver says so and takes the random folder instead, as when
// there is no setting.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/desktop_names.h"
#include "platform/posix/file_wallpaper.h"
#include "platform/posix/gsettings_wallpaper.h"
#include "platform/seam/desktop.h"

namespace skid::platform {
namespace {

WallpaperSetting readSetting(WallpaperDesktop desktop, bool named) {
  switch (desktop) {
    case WallpaperDesktop::Plasma: return readPlasmaWallpaper(named);
    case WallpaperDesktop::Xfce: return readXfceWallpaper(named);
    case WallpaperDesktop::Cinnamon: return readCinnamonWallpaper();
    case WallpaperDesktop::Mate: return readMateWallpaper();
    case WallpaperDesktop::Gnome: return readGnomeWallpaper();
    case WallpaperDesktop::Lxqt: return readLxqtWallpaper(named);
    case WallpaperDesktop::Sway: return readSwayWallpaper(named);
    case WallpaperDesktop::Hyprland: return readHyprlandWallpaper(named);
  }
  return {};
}

WallpaperSetting desktopSetting() {
  const char* current = std::getenv("XDG_CURRENT_DESKTOP");
  const std::vector<WallpaperDesktop> named = namedWallpaperDesktops(current != nullptr ? current : "");
  if (!named.empty()) {
    for (WallpaperDesktop desktop : named) {
      WallpaperSetting setting = readSetting(desktop, true);
      if (setting.state != WallpaperSetting::State::Absent) return setting;
    }
    return {};
  }
  // A desktop installed beside the one in use has its defaults only; the
  // wallpaper stored for the user comes first, the defaults after.
  for (const bool stored : {true, false}) {
    for (WallpaperDesktop desktop : kEveryWallpaperDesktop) {
      if (wallpaperStoredForUser(desktop) != stored) continue;
      WallpaperSetting setting = readSetting(desktop, false);
      if (setting.state != WallpaperSetting::State::Absent) return setting;
    }
  }
  return {};
}

bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The wallpaper is read up to twice in a start; the missing file is told once.
void tellMissing(const WallpaperSetting& setting) {
  static std::string told;
  if (told == setting.path) return;
  told = setting.path;
  std::fprintf(stderr,
               "skidplane: the wallpaper %s (set in %s) is missing; a picture of the image folder is shown "
               "instead, if there is one.\n",
               setting.path.c_str(), setting.source.c_str());
}

}  // namespace

bool readWallpaperPath(std::string& path) {
  const WallpaperSetting setting = desktopSetting();
  if (setting.state != WallpaperSetting::State::Picture) return false;
  if (!setting.path.empty() && !exists(setting.path)) {
    tellMissing(setting);
    return false;
  }
  path = setting.path;
  return true;
}

}  // namespace skid::platform
