// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The command line the system starts a screen saver with: "/s" to run, "/p <hwnd>"
// to preview inside a window, "/c[:hwnd]" or nothing at all for the settings.
#pragma once
#include <cstdint>
#include <string_view>

namespace skid::platform {

struct SaverCommand {
  enum Mode { Settings, Saver, Preview, ChangePassword } mode = Settings;
  // The preview window, or the owner of the settings dialog; 0 when none.
  std::uintptr_t window = 0;
};

// Reads the arguments after the program name; letters in either case, "-" for "/".
SaverCommand parseSaverCommand(std::string_view arguments);
// The arguments of a whole command line: what follows the (possibly quoted)
// program name.
std::string_view argumentsOf(std::string_view commandLine);

}  // namespace skid::platform
