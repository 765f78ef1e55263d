// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Frames handed to the program that reads this one's standard output, whole or
// not at all, for as long as it reads them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace skid::platform {

// Makes a reader that goes away end the writes with a failure instead of the
// process with a signal.
void keepGoingWhenReaderLeaves();

// Writes every byte to standard output, waiting while the reader is slow; false
// once the reader is gone or the write fails.
[[nodiscard]] bool writeFrame(const std::vector<std::uint8_t>& pixels);

}  // namespace skid::platform
