// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The wallpaper of the desktops that keep it in GSettings: GNOME, Cinnamon and
// MATE. Read through GSettings; no shell is run. Without the desktop's schema,
// or without a real settings store behind it, its settings are absent; and so
// they are, unless the session names the desktop, where the user never set its
// wallpaper's keys (the schema's defaults are no one's choice).
#pragma once
#include "platform/seam/wallpaper_setting.h"

namespace skid::platform {

// org.gnome.desktop.background picture-uri, or picture-uri-dark while the dark
// style is chosen (org.gnome.desktop.interface color-scheme "prefer-dark").
WallpaperSetting readGnomeWallpaper(bool named);
// org.cinnamon.desktop.background picture-uri.
WallpaperSetting readCinnamonWallpaper(bool named);
// org.mate.background picture-filename, unless draw-background is off.
WallpaperSetting readMateWallpaper(bool named);

}  // namespace skid::platform
