// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The file a path names on this system (see FileIdentity), found without opening
// anything, so that a pipe cannot block the question.
#pragma once
#include <optional>
#include <string>

#include "core/file_identity.h"

namespace skid::platform {

// Links are followed, a dangling one to where it points; "-" is standard output.
std::optional<FileIdentity> fileIdentity(const std::string& path);

inline NamedFile namedFile(std::string option, std::string path) {
  std::optional<FileIdentity> identity = fileIdentity(path);
  return {std::move(option), std::move(path), std::move(identity)};
}

}  // namespace skid::platform
