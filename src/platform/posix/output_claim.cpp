// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/output_claim.h"

#include "platform/posix/write_target.h"

namespace skid::platform {

std::string unclaimedFileProblem(const std::string& option, const std::string& path, IsOurs isOurs, bool overwrite) {
  if (overwrite) return {};
  const WriteTarget target = findWriteTarget(path);
  if (target.kind != WriteTarget::Kind::Replace || !target.exists || isOurs(target.path)) return {};
  const std::string named = option.empty() ? path : option + " " + path;
  return named + " is there already and was not written by this program: give " + kOverwriteOption +
         " to replace it; nothing was written";
}

}  // namespace skid::platform
