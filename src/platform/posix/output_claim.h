// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The one rule of every program here that writes: a file already at an output's
// name is replaced only when it is provably ours (it carries the mark its format
// keeps for the program that made it) or when the user asked with --overwrite.
// Anything else there may be hours of someone's work.
#pragma once
#include <string>

namespace skid::platform {

// The spelling every program takes.
inline constexpr const char* kOverwriteOption = "--overwrite";

// Whether the regular file at path is one this kind of output writes.
using IsOurs = bool (*)(const std::string& path);

// Why the output named by option cannot be written as things stand, or empty
// when it can: nothing is there, it is written in place (standard output, a pipe,
// a device), it is ours, or overwrite was given. Links are followed to the file
// they name, as the write itself follows them.
std::string unclaimedFileProblem(const std::string& option, const std::string& path, IsOurs isOurs, bool overwrite);

}  // namespace skid::platform
