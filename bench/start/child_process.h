// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Programs the start benchmark starts, each stopped by its own process id.
#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace skid::bench {

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Stops the program (SIGTERM, then SIGKILL after a second) and reaps it.
  ~ChildProcess();

  // Starts arguments[0] (a path) with the current environment plus extra
  // ("NAME=value" entries, which replace the current ones of the same names),
  // keeping keepFd open in it; false when it cannot start.
  bool start(const std::vector<std::string>& arguments, const std::vector<std::string>& extra, int keepFd);
  void stop();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// Xvfb on a free display number, width x height at 24 bits; the display's name
// (":N") once it accepts clients, nothing when it did not start within 10 s.
std::optional<std::string> startXvfb(ChildProcess& server, int width, int height);

// Reads one byte from fd within timeoutMs; false on a timeout or a closed pipe.
bool waitForByte(int fd, int timeoutMs);

}  // namespace skid::bench
