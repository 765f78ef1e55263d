// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "output_path.h"

#include <sys/stat.h>

#include <algorithm>

namespace skid::tools {

std::string outputProblem(const NamedFile& output, const std::vector<NamedFile>& inputs) {
  if (output.path == "-") return {};
  struct stat target {};
  // stat follows links and opens nothing, so a pipe cannot block here.
  if (::stat(output.path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
    return output.path + " is not a regular file; give a file name (or - for standard output)";
  return sharedFileProblem(inputs, {output});
}

bool takeOverwriteOption(std::vector<std::string>& arguments) {
  const auto kept = std::remove(arguments.begin(), arguments.end(), std::string(platform::kOverwriteOption));
  const bool given = kept != arguments.end();
  arguments.erase(kept, arguments.end());
  return given;
}

}  // namespace skid::tools
