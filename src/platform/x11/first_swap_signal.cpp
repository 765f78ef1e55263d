// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/x11/first_swap_signal.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace skid::platform {

void signalFirstSwap() {
  const char* value = std::getenv(kFirstSwapFdVariable);
  if (value == nullptr) return;
  int fd = -1;
  const char* end = value + std::strlen(value);
  const auto [at, error] = std::from_chars(value, end, fd);
  if (error != std::errc() || at != end || fd < 0) return;
  const char byte = 1;
  // Nothing to do if it fails: the run goes on the same either way.
  [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  ::close(fd);
  ::unsetenv(kFirstSwapFdVariable);
}

}  // namespace skid::platform
