// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// One copy of what an output shows, through the wlroots screen copy, into shared
// memory of a format we can read. Bounded in time: a compositor that never
// answers costs the saver its picture, never its start.
#pragma once
#include <optional>

#include "platform/wayland/wayland_client.h"
#include "host/screen_stretch.h"

namespace skid::platform {

// Nothing when the compositor offers no screen copy, no readable format, or the
// copy failed or took too long.
std::optional<ScreenPixels> copyOutput(WaylandClient& client, const WaylandOutput& output);

}  // namespace skid::platform
