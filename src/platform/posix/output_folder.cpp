// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/output_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace skid::platform {

OutputFolder::~OutputFolder() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool OutputFolder::open(const std::string& path) {
  if (descriptor_ >= 0) ::close(descriptor_);
  path_ = path;
  descriptor_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) failure_ = std::strerror(errno);
  return descriptor_ >= 0;
}

WriteTarget OutputFolder::targetFor(const std::string& name) const { return findTargetIn(descriptor_, path_, name); }

}  // namespace skid::platform
