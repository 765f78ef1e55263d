// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What every wallpaper setting's parser promises of a picture it finds: a value
// that names a local file names it by an absolute path.
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

#include "formats/local_path.h"

inline void checkWallpaperPath(const std::optional<std::string>& found) {
  if (!found) return;
  const std::optional<std::string> path = skid::localPathFromUrl(*found);
  if (path && (path->empty() || path->front() != '/')) std::abort();
}
