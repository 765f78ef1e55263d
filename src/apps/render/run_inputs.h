// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Every file a render reads, named on its command line or not: the settings it
// runs on, the desktop picture, and what those settings lead to (the data
// folder's packs, the wallpaper, the pictures of the random background's folder).
// No output may be one of them, whatever the user asks.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "apps/render/render_options.h"
#include "core/file_identity.h"

namespace skid {

struct RunInputs {
  std::vector<NamedFile> files;
  // The random background's folder: a picture written there would be one the
  // next run picks from.
  std::optional<NamedFile> pictureFolder;
};

// Reads the settings as the run will (after --settings has been made the file
// to read) to see where they lead; the current directory stays as it was.
RunInputs findRunInputs(const RenderOptions& options);

// Whether a file of this name would be among the pictures a random background
// picks from.
bool hasPictureName(const std::string& path);

}  // namespace skid
