// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Xfce's wallpaper, from xfconf's file of the xfce4-desktop channel
// (xfce-perchannel-xml/xfce4-desktop.xml).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skid {

// The last image of the workspace shown on the primary monitor, taken as the
// first monitor of screen 0 that has one (/backdrop/screen0/<monitor>/workspace<N>/
// last-image; older files: <monitor>/image-path), with XML's escapes undone. The
// workspace is the one /backdrop/single-workspace-number names while
// /backdrop/single-workspace-mode is not false, else the first. None when that
// monitor's image style is 0 (no image) or no monitor names one.
// Where the names of the monitors plugged in are known (as the X server names
// them: connectedMonitors), the first monitor listed that is among them and has
// a picture decides, ahead of monitors the file remembers from before.
std::optional<std::string> xfceDesktopWallpaper(std::string_view channelXml,
                                                const std::vector<std::string>& connectedMonitors = {});

// The names the X server may give a connector the kernel names (DRM's
// "HDMI-A-1"): the kernel's own, the modesetting driver's ("HDMI-1") and the
// older drivers' without the dash ("HDMI1").
std::vector<std::string> xMonitorNamesOf(std::string_view kernelConnector);

}  // namespace skid
