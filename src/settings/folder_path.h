// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Folders are kept with their final separator, so a file path is folder + name.
#pragma once
#include <string>

#include "platform/seam/files.h"

namespace skid {

// An empty folder becomes the separator alone: the root folder.
inline std::string withFinalSeparator(std::string folder) {
  if (folder.empty() || folder.back() != platform::kPathSeparator) folder.push_back(platform::kPathSeparator);
  return folder;
}

// Whether path names the same place whatever the current directory is. On
// Windows a path from a drive's root ("\x") counts too: the drive never changes.
inline bool isAbsolutePath(const std::string& path) {
#ifdef _WIN32
  const bool drive = path.size() >= 2 && path[1] == ':';
  return drive || (!path.empty() && (path[0] == '\\' || path[0] == '/'));
#else
  return !path.empty() && path[0] == '/';
#endif
}

// path, when relative, made absolute against the current directory, so that a
// later change of the current directory leaves it naming the same place. An
// empty path stays empty: it means the root folder, not the current one.
inline std::string absolutePath(const std::string& path) {
  if (path.empty() || isAbsolutePath(path)) return path;
  const std::string current = platform::currentDirectory();
  if (current.empty()) return path;
  return withFinalSeparator(current) + path;
}

}  // namespace skid
