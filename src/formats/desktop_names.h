// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The desktops whose wallpaper setting the saver reads, and how the session
// names them (XDG_CURRENT_DESKTOP).
#pragma once
#include <string_view>
#include <vector>

namespace skid {

enum class WallpaperDesktop { Plasma, Xfce, Cinnamon, Mate, Gnome, Lxqt, Sway, Hyprland };

// Every desktop, in the order their settings are looked for when the session
// names none of them: the user's own files first, then GSettings, where GNOME's
// schema, present on most systems, comes last.
inline constexpr WallpaperDesktop kEveryWallpaperDesktop[] = {
    WallpaperDesktop::Plasma,   WallpaperDesktop::Xfce,     WallpaperDesktop::Lxqt, WallpaperDesktop::Sway,
    WallpaperDesktop::Hyprland, WallpaperDesktop::Cinnamon, WallpaperDesktop::Mate, WallpaperDesktop::Gnome};

// The known desktops a colon-separated XDG_CURRENT_DESKTOP names, in its order,
// each once; letter case is ignored ("ubuntu:GNOME" gives GNOME).
std::vector<WallpaperDesktop> namedWallpaperDesktops(std::string_view currentDesktop);

}  // namespace skid
