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
// KDE's escapes undone: a path, a file URL or a wallpaper package's folder. Each
// activity has desktops of its own: those of the current activity count, where
// it is known and has any. None when there is no desktop containment, it shows
// another kind of wallpaper (a slide show, a colour), or it names no picture.
// Panels and other containments without an activity are no desktop.
std::optional<std::string> plasmaDesktopWallpaper(std::string_view appletsrc, std::string_view currentActivity = {});

// The current activity as the activity manager keeps it (kactivitymanagerdrc:
// "currentActivity" in [main]); empty when it says none.
std::string plasmaCurrentActivity(std::string_view kactivitymanagerdrc);

// Whether the colours Plasma draws with are dark (kdeglobals: the window's
// background in [Colors:Window] BackgroundNormal, darker than half its scale, as
// Plasma's picture wallpaper tells it); Breeze's light colours where unset.
bool plasmaColoursAreDark(std::string_view kdeglobals);

}  // namespace skid
