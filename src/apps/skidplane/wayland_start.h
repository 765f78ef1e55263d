// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the saver's run on Wayland and the lock's share before the saver runs.
#pragma once
#include <optional>

#include "apps/skidplane/saver_options.h"
#include "host/saver_host.h"
#include "platform/wayland/wayland_client.h"

namespace skid {

// The exit code for a mode that needs an X display, with the reason told.
std::optional<int> refusedOnWayland(const SaverOptions& options);
// False, with the reason told, when the client has no compositor.
bool reachedCompositor(const platform::WaylandClient& client);
// The host's options the command line asks for, at textScale pixels per dot.
SaverHost::Options hostOptionsOf(const SaverOptions& options, int textScale);
// The least time between frames the user asked for, in seconds: the
// compositor paces the frames, only this delay adds to it.
double frameDelayOf(const SaverOptions& options);

}  // namespace skid
