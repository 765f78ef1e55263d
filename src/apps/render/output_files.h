// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What a render writes, checked before anything is: no output is one of its
// inputs or another output, and nothing stands in the way of a frame.
#pragma once
#include <string>

#include "apps/render/render_options.h"

namespace skid {

// The path of a frame's PNG file in the frames folder.
std::string framePath(const std::string& folder, int frame);

struct OutputsVerdict {
  int status = 0;  // 0: go on; 2: outputs and inputs overlap; 1: something is in the way
  std::string problem;
};
OutputsVerdict checkOutputs(const RenderOptions& options);

// What writers killed ten minutes or more ago left beside these outputs.
void removeAbandonedPartialFiles(const RenderOptions& options);

}  // namespace skid
