// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Folders are kept with their final separator, so a file path is folder + name.
#pragma once
#include <string>

#include "platform/seam/files.h"

namespace skid {

// An empty folder becomes the separator alone: the root folder.
inline std::string withFinalSeparator(std::string folder) {
  if (folder.empty() || folder.back() != platform::kPathSeparator) folder.push_back(platform::kPathSeparator);
  return folder;
}

}  // namespace skid
