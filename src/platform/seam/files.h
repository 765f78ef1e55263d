// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Files and folders as the saver sees them.
#pragma once
#include <string>
#include <vector>

namespace skid::platform {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The bare names of the files in folder (which ends with the separator) that match
// a pattern such as "*.car", in one stable order that every caller sees alike.
// Letter case is ignored in the match, as on Windows.
std::vector<std::string> findFiles(const std::string& folder, const std::string& pattern);

// The bare names of the folders directly in folder, hidden ones and the folder's
// own entries left out, in name order.
std::vector<std::string> findFolders(const std::string& folder);

bool setCurrentDirectory(const std::string& folder);
std::string currentDirectory();

}  // namespace skid::platform
