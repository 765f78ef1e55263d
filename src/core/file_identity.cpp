// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/file_identity.h"

namespace skid {
namespace {

bool sameFile(const NamedFile& a, const NamedFile& b) {
  return a.identity && b.identity && !a.identity->sink && *a.identity == *b.identity;
}

std::string named(const NamedFile& file) { return file.option + " " + file.path; }

}  // namespace

std::string sharedFileProblem(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs) {
  for (std::size_t o = 0; o < outputs.size(); ++o) {
    for (const NamedFile& input : inputs)
      if (sameFile(outputs[o], input))
        return named(outputs[o]) + " is the same file as " + named(input) +
               ": an output never replaces an input, so nothing was written";
    for (std::size_t other = 0; other < o; ++other)
      if (sameFile(outputs[o], outputs[other]))
        return named(outputs[other]) + " and " + named(outputs[o]) +
               " are the same file: each output needs a file of its own, so nothing was written";
  }
  return {};
}

}  // namespace skid
