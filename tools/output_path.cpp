// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "output_path.h"

#include <sys/stat.h>

namespace skid::tools {

std::string outputProblem(const std::string& output, const std::vector<std::string>& inputs) {
  if (output == "-") return {};
  struct stat target {};
  // stat follows links and opens nothing, so a pipe cannot block here.
  if (::stat(output.c_str(), &target) != 0) return {};
  if (!S_ISREG(target.st_mode)) return output + " is not a regular file; give a file name (or - for standard output)";
  for (const std::string& input : inputs) {
    struct stat read {};
    if (::stat(input.c_str(), &read) == 0 && read.st_dev == target.st_dev && read.st_ino == target.st_ino)
      return output + " is also an input (" + input + "); writing it would destroy that input";
  }
  return {};
}

}  // namespace skid::tools
