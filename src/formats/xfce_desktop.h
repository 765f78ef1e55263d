// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Xfce's wallpaper, from xfconf's file of the xfce4-desktop channel
// (xfce-perchannel-xml/xfce4-desktop.xml).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace skid {

// The last image of the workspace shown on the primary monitor, taken as the
// first monitor of screen 0 that has one (/backdrop/screen0/<monitor>/workspace<N>/
// last-image; older files: <monitor>/image-path), with XML's escapes undone. The
// workspace is the one /backdrop/single-workspace-number names while
// /backdrop/single-workspace-mode is not false, else the first. None when that
// monitor's image style is 0 (no image) or no monitor names one.
std::optional<std::string> xfceDesktopWallpaper(std::string_view channelXml);

}  // namespace skid
