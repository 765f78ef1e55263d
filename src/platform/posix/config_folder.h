// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The user's configuration folder, where the saver's settings and the
// desktops' own settings live.
#pragma once
#include <string>

namespace skid::platform {

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; empty when there
// is no home folder either.
std::string configFolder();

}  // namespace skid::platform
