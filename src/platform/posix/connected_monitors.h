// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The monitors plugged in, by the names the X server may give them, as far as
// the kernel tells without a display connection.
#pragma once
#include <string>
#include <vector>

namespace skid::platform {

// The connectors the kernel's display drivers report connected
// (/sys/class/drm/card*-*/status), each under every name the X server may give
// it; empty where the kernel says nothing (a container, a remote session).
std::vector<std::string> connectedMonitorNames();

}  // namespace skid::platform
