// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// FFmpeg's libraries log on their own (an encoder's complaints, a scaler's
// warnings). Their lines never reach the terminal among ours: an error is kept,
// so that the message that reports the failure can say what the library said.
#pragma once
#include <string>

namespace skid::platform {

// Takes over the libraries' log, once for the process.
void quietLibraryLog();

// The last error a library logged since the previous call, as "libx264: what it
// said", or empty.
std::string takeLibraryError();

// "what failed" with the library's last error, when there is one, added in brackets.
std::string withLibraryError(const std::string& failure);

}  // namespace skid::platform
