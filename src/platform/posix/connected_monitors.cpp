// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/connected_monitors.h"

#include <glob.h>

#include "formats/xfce_desktop.h"
#include "platform/seam/text_files.h"

namespace skid::platform {

std::vector<std::string> connectedMonitorNames() {
  constexpr std::string_view kFolder = "/sys/class/drm/";
  constexpr std::string_view kStatus = "/status";
  std::vector<std::string> names;
  glob_t found{};
  if (::glob("/sys/class/drm/card*-*/status", 0, nullptr, &found) == 0) {
    for (std::size_t i = 0; i < found.gl_pathc; ++i) {
      const std::string path = found.gl_pathv[i];
      std::string status;
      if (!readWholeFile(path, status, 64) || status.rfind("connected", 0) != 0) continue;
      // ".../card0-HDMI-A-1/status": the connector's name follows the card's.
      const std::string entry = path.substr(kFolder.size(), path.size() - kFolder.size() - kStatus.size());
      for (std::string& name : xMonitorNamesOf(entry.substr(entry.find('-') + 1))) names.push_back(std::move(name));
    }
  }
  ::globfree(&found);
  return names;
}

}  // namespace skid::platform
