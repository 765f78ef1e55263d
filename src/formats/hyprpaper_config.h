// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Hyprland's wallpaper, from the configuration of its wallpaper program,
// hyprpaper (hypr/hyprpaper.conf).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace skid {

// The picture of the last wallpaper for every monitor (an empty monitor name),
// else of the first wallpaper given. Both forms are read: "wallpaper =
// <monitor>,[<fit mode>:]<path>" and a "wallpaper { monitor = ... path = ... }"
// block. Comments start at "#" ("##" is a "#" of the text), "$name = value"
// sets a variable, and a leading ~ is the home folder.
std::optional<std::string> hyprpaperWallpaper(std::string_view text, const std::string& home);

}  // namespace skid
