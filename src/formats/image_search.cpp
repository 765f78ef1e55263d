// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/image_search.h"

#include <iterator>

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

bool pickRandomImage(const std::string& folder, std::string& name) {
  std::int32_t counts[std::size(kImagePatterns)];
  std::int32_t total = 0;
  for (std::size_t i = 0; i < std::size(kImagePatterns); ++i) {
    counts[i] = countImages(folder, kImagePatterns[i]);
    total += counts[i];
  }
  if (total < 1) return false;
  std::int32_t k = processState().random.below(total);
  for (std::size_t i = 0; i < std::size(kImagePatterns); ++i) {
    if (k < counts[i]) return findImage(folder, kImagePatterns[i], k, name);
    k -= counts[i];
  }
  return false;
}

}  // namespace skid
