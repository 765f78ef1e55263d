// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Where the settings key of a product lives as a file, for the programs that must
// know it is one of their inputs.
#pragma once
#include <string>
#include <string_view>

namespace skid::platform {

// The file useSettingsFile chose, else $XDG_CONFIG_HOME/Mirthwerk/<product>.conf;
// empty when there is no home folder.
std::string settingsFilePath(std::string_view product);

}  // namespace skid::platform
