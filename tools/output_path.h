// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// An output of skidpack, checked before anything is written: writing a pack over
// its own model loses the model, and a pipe as the output would block.
#pragma once
#include <string>
#include <vector>

#include "core/file_identity.h"

namespace skid::tools {

// Why output cannot be written (empty when it can): it is one of the inputs, or
// it is there and is no regular file. "-" (standard output) is always fine.
std::string outputProblem(const NamedFile& output, const std::vector<NamedFile>& inputs);

}  // namespace skid::tools
