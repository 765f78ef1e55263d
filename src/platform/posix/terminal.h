// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Whether a stream reaches a person at a terminal rather than a file or a pipe.
#pragma once
#include <cstdio>

namespace skid::platform {

bool isTerminal(std::FILE* stream);

}  // namespace skid::platform
