// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/config_folder.h"

#include <cstdlib>

#include "platform/seam/text_files.h"

namespace skid::platform {

std::string configFolder() {
  // Relative values are to be ignored, as the base directory rules say.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const std::string home = homeFolder();
  return home.empty() ? home : home + "/.config";
}

}  // namespace skid::platform
