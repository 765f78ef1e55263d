// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The desktop's wallpaper: the desktops the session names (XDG_CURRENT_DESKTOP)
// are asked in its order; when it names none the saver knows, the first desktop
// whose settings are on this machine decides. Whether the picture it names
// loads is the ground's loader's to find out.
#include <cstdlib>
#include <string>

#include "formats/desktop_names.h"
#include "platform/posix/file_wallpaper.h"
#include "platform/posix/gsettings_wallpaper.h"
#include "platform/posix/slide_show_wallpaper.h"
#include "platform/seam/desktop.h"

namespace skid::platform {
namespace {

WallpaperSetting readSetting(WallpaperDesktop desktop, bool named) {
  switch (desktop) {
    case WallpaperDesktop::Plasma: return readPlasmaWallpaper(named);
    case WallpaperDesktop::Xfce: return readXfceWallpaper(named);
    case WallpaperDesktop::Cinnamon: return readCinnamonWallpaper(named);
    case WallpaperDesktop::Mate: return readMateWallpaper(named);
    case WallpaperDesktop::Gnome: return readGnomeWallpaper(named);
    case WallpaperDesktop::Lxqt: return readLxqtWallpaper(named);
    case WallpaperDesktop::Sway: return readSwayWallpaper(named);
    case WallpaperDesktop::Hyprland: return readHyprlandWallpaper(named);
  }
  return {};
}

// The desktop whose settings decide, as the session names it or as found.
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
  for (WallpaperDesktop desktop : kEveryWallpaperDesktop) {
    WallpaperSetting setting = readSetting(desktop, false);
    if (setting.state != WallpaperSetting::State::Absent) return setting;
  }
  return {};
}

}  // namespace

WallpaperSetting readWallpaperSetting() {
  WallpaperSetting setting = desktopSetting();
  showSlideShowPicture(setting);
  return setting;
}

}  // namespace skid::platform
