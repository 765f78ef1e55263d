// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Where the desktop session's D-Bus listens: the address named in the
// environment, or the usual socket in the runtime folder. Never an address GLib
// would find by starting a bus of its own, which nobody on the desktop would hear.
#pragma once
#include <optional>
#include <string>

namespace skid::platform {

std::optional<std::string> sessionBusAddress();

}  // namespace skid::platform
