// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The wallpaper of the desktops that keep it in GSettings: GNOME, Cinnamon and
// MATE. Read through GSettings; no shell is run. Without the desktop's schema,
// or without a real settings store behind it, its settings are absent.
#pragma once
#include "formats/desktop_names.h"
#include "platform/posix/wallpaper_setting.h"

namespace skid::platform {

// org.gnome.desktop.background picture-uri, or picture-uri-dark while the dark
// style is chosen (org.gnome.desktop.interface color-scheme "prefer-dark").
WallpaperSetting readGnomeWallpaper();
// org.cinnamon.desktop.background picture-uri.
WallpaperSetting readCinnamonWallpaper();
// org.mate.background picture-filename, unless draw-background is off.
WallpaperSetting readMateWallpaper();

// Whether the desktop's wallpaper settings hold a value stored for the user
// rather than only the defaults its schema installs: a desktop that is installed
// but never used has only those. True for the desktops kept in files of their
// own, which exist only once written.
bool wallpaperStoredForUser(WallpaperDesktop desktop);

}  // namespace skid::platform
