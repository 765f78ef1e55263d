// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// One copy of what an output shows, through KWin's screenshot service on the
// session bus, for the compositors without the wlroots screen copy. KWin lets
// a program call it when the program's desktop file lists the interface as a
// restricted one it may use; the packages install that file. Bounded in time: a
// bus or a service that never answers costs the saver its picture, never its
// start.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "host/screen_stretch.h"
#include "platform/wayland/wayland_client.h"

namespace skid::platform {

// What the saver waits at most: long enough for KWin's answer on a busy
// machine, short enough that a silent bus never holds the start back for long.
inline constexpr std::chrono::milliseconds kKwinScreenshotTimeLimit{3000};

// The output at its own pixels; nothing where there is no session bus, KWin's
// service is not on it or refuses, its answer or pixels are unusable, the time
// limit passed, or a stop signal came or interrupted() held meanwhile (asked
// every few milliseconds while it waits). whyNot, where given, is told which.
std::optional<ScreenPixels> kwinScreenshot(const WaylandOutput& output, const std::function<bool()>& interrupted,
                                           std::chrono::milliseconds timeLimit = kKwinScreenshotTimeLimit,
                                           std::string* whyNot = nullptr);

}  // namespace skid::platform
