// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// How a configuration's parser reaches the files it includes: the caller finds
// and reads them, so the parser itself touches no file.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skid {

struct ConfigFiles {
  // The whole text of a file; none where it cannot be read.
  std::function<std::optional<std::string>(const std::string& path)> read;
  // The files an absolute path with wildcards names, in a stable order.
  std::function<std::vector<std::string>(const std::string& pattern)> expand;
  // The value of an environment variable; none where it is not set. Without
  // it, no variable is set.
  std::function<std::optional<std::string>(const std::string& name)> environment;
};

}  // namespace skid
