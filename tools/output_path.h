// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// An output of skidpack, checked before anything is written: writing a pack over
// its own model loses the model, and a pipe as the output would block.
#pragma once
#include <string>
#include <vector>

#include "core/file_identity.h"
#include "platform/posix/output_claim.h"

namespace skid::tools {

// Why output cannot be written (empty when it can): it is one of the inputs, or
// it is there and is no regular file. "-" (standard output) is always fine.
std::string outputProblem(const NamedFile& output, const std::vector<NamedFile>& inputs);

// Takes --overwrite out of the arguments, wherever it stands; whether it was there.
bool takeOverwriteOption(std::vector<std::string>& arguments);

}  // namespace skid::tools
