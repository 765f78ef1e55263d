// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/image_search.h"

#include <cstdint>

#include "core/process_state.h"
#include "platform/seam/files.h"

namespace skid {

std::int32_t countImages(const std::string& folder, const std::string& pattern) {
  return static_cast<std::int32_t>(platform::findFiles(folder, pattern).size());
}

bool findImage(const std::string& folder, const std::string& pattern, std::int32_t index, std::string& name) {
  // Match number count does not exist: the indexes run from 0 to count - 1.
  if (index < 0 || index >= countImages(folder, pattern)) return false;
  auto names = platform::findFiles(folder, pattern);
  if (static_cast<std::size_t>(index) >= names.size()) return false;  // files left the folder between the two searches
  name = names[static_cast<std::size_t>(index)];
  return true;
}

namespace {

bool holdsPicture(const std::string& folder) {
  for (const char* pattern : kImagePatterns)
    if (countImages(folder, pattern) > 0) return true;
  return false;
}

}  // namespace

std::vector<std::string> pictureFolders(const std::string& folder, bool subfolders) {
  if (holdsPicture(folder)) return {""};
  std::vector<std::string> found;
  if (!subfolders) return found;
  for (const std::string& name : platform::findFolders(folder)) {
    const std::string below = name + platform::kPathSeparator;
    if (holdsPicture(folder + below)) found.push_back(below);
  }
  return found;
}

bool pickRandomImage(const std::string& folder, std::string& name, bool subfolders) {
  struct Matches {
    std::string folder;  // after the one searched
    const char* pattern;
    std::int32_t count;
  };
  std::vector<Matches> matches;
  std::int64_t total = 0;
  for (const std::string& below : pictureFolders(folder, subfolders)) {
    for (const char* pattern : kImagePatterns) {
      const std::int32_t count = countImages(folder + below, pattern);
      matches.push_back({below, pattern, count});
      total += count;
    }
  }
  if (total < 1 || total > INT32_MAX) return false;
  std::int32_t k = processState().random.below(static_cast<std::int32_t>(total));
  for (const Matches& match : matches) {
    if (k < match.count) {
      std::string found;
      if (!findImage(folder + match.folder, match.pattern, k, found)) return false;
      name = match.folder + found;
      return true;
    }
    k -= match.count;
  }
  return false;
}

}  // namespace skid
