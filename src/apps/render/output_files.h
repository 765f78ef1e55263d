// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What a render writes, checked before anything is: no output is one of its
// inputs or another output, nothing stands in the way of a frame, and a file at
// an output's name is one the renderer wrote or the user gave --overwrite.
#pragma once
#include <string>

#include "apps/render/render_options.h"
#include "apps/render/run_inputs.h"

namespace skid {

// A frame's PNG file in the frames folder: its name, and its path.
std::string frameName(int frame);
std::string framePath(const std::string& folder, int frame);

struct OutputsVerdict {
  int status = 0;  // 0: go on; 2: outputs and inputs overlap, or a file is not ours; 1: something is in the way
  std::string problem;
};
OutputsVerdict checkOutputs(const RenderOptions& options, const RunInputs& inputs);

// What writers killed ten minutes or more ago left beside these outputs.
void removeAbandonedPartialFiles(const RenderOptions& options);

}  // namespace skid
