// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// One copy of what an output shows, through KWin's screenshot service on the
// session bus, for the compositors without the wlroots screen copy. KWin lets
// a program call it when the program's desktop file lists the interface as a
// restricted one it may use; the packages install that file. Bounded in time: a
// bus or a service that never answers costs the saver its picture, never its
// start.
#pragma once
#include <functional>
#include <optional>

#include "host/screen_stretch.h"
#include "platform/wayland/wayland_client.h"

namespace skid::platform {

// The output at its own pixels; nothing where there is no session bus, KWin's
// service is not on it or refuses, its answer or pixels are unusable, the time
// limit passed, or a stop signal came or interrupted() held meanwhile (asked
// every few milliseconds while it waits).
std::optional<ScreenPixels> kwinScreenshot(const WaylandOutput& output, const std::function<bool()>& interrupted);

}  // namespace skid::platform
