// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Only a regular file can be a pack or a picture. A pipe named like one would
// block the open until something writes to it, and a device might never end.
#pragma once
#include <filesystem>
#include <string>
#include <system_error>

namespace skid {

// Follows links: a link to a regular file counts as one.
inline bool isRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace skid
