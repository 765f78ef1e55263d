// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// LXQt's wallpaper, from the settings of its desktop, pcmanfm-qt
// (pcmanfm-qt/lxqt/settings.conf).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace skid {

// The "Wallpaper" of the [Desktop] group, with Qt's quoting and escapes undone.
// None when it is empty, not a text, or the wallpaper mode is "none".
std::optional<std::string> lxqtDesktopWallpaper(std::string_view settingsConf);

}  // namespace skid
