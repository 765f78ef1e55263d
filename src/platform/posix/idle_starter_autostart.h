// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The idle starter's XDG autostart entry in the user's autostart folder
// (~/.config/autostart/): written when the setting is turned on, removed when it
// is turned off. Only an entry of ours is replaced or removed; any other file,
// of that name or not, stays as it is.
#pragma once
#include <string>

namespace skid::platform {

// False with the reason in error, for the user, when the entry could not be
// written (or a file not ours is in its place).
bool writeIdleStarterAutostart(std::string& error);
// True when no entry of ours is left; false with the reason otherwise.
bool removeIdleStarterAutostart(std::string& error);

}  // namespace skid::platform
