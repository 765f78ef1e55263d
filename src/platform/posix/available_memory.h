// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// How much memory the system can give a new job without swapping.
#pragma once
#include <cstdint>

namespace skid::platform {

// The kernel's own estimate of memory available now (MemAvailable), in bytes;
// 0 when it cannot be read.
std::int64_t availableMemoryBytes();

}  // namespace skid::platform
