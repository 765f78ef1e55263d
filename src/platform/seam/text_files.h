// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Whole files of text read at once, and the user's home folder they usually
// live in.
#pragma once
#include <cstdint>
#include <string>

namespace skid::platform {

// False when path is no regular file, cannot be read, or is larger than
// largestSize bytes.
bool readWholeFile(const std::string& path, std::string& text, std::int64_t largestSize);

// $HOME, or the account's home folder; empty when neither is an absolute path.
std::string homeFolder();

}  // namespace skid::platform
