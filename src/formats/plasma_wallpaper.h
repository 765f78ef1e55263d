// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// KDE Plasma's wallpaper, from its desktop layout file
// (plasma-org.kde.plasma.desktop-appletsrc).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace skid {

// The "Image" of the single-picture wallpaper of the desktop containment on the
// primary screen (screen 0, else the lowest screen a desktop was last on), with
// KDE's escapes undone: a path, a file URL or a wallpaper package's folder. None
// when there is no desktop containment, it shows another kind of wallpaper
// (a slide show, a colour), or it names no picture. Panels and other
// containments without an activity are no desktop.
std::optional<std::string> plasmaDesktopWallpaper(std::string_view appletsrc);

}  // namespace skid
