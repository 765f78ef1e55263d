// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/frame_output.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace skid::platform {

void keepGoingWhenReaderLeaves() { ::signal(SIGPIPE, SIG_IGN); }

bool writeFrame(const std::vector<std::uint8_t>& pixels) {
  std::size_t written = 0;
  while (written < pixels.size()) {
    const ssize_t step = ::write(STDOUT_FILENO, pixels.data() + written, pixels.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) return false;
    written += static_cast<std::size_t>(step);
  }
  return true;
}

}  // namespace skid::platform
