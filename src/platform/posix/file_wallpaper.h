// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The wallpaper of the desktops that keep it in a file of their own: KDE
// Plasma, Xfce, LXQt, sway and Hyprland. This finds and reads the files; what
// they say is read by the parsers under formats/.
#pragma once
#include "platform/seam/wallpaper_setting.h"

namespace skid::platform {

// The files looked at: the user's (under $XDG_CONFIG_HOME, else ~/.config) and,
// when the session names the desktop, the system's defaults too.
WallpaperSetting readPlasmaWallpaper(bool named);
WallpaperSetting readXfceWallpaper(bool named);
WallpaperSetting readLxqtWallpaper(bool named);
WallpaperSetting readSwayWallpaper(bool named);
WallpaperSetting readHyprlandWallpaper(bool named);

}  // namespace skid::platform
