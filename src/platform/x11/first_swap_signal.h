// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// For the start benchmark: with SKIDPLANE_FIRST_SWAP_FD naming an open file
// descriptor, the first frame's swap is announced by one byte written there. An
// ordinary run reads one environment variable and nothing more.
#pragma once

namespace skid::platform {

inline constexpr const char* kFirstSwapFdVariable = "SKIDPLANE_FIRST_SWAP_FD";

// Writes the byte and closes the descriptor; does nothing when the variable is
// unset or holds no descriptor number.
void signalFirstSwap();

}  // namespace skid::platform
