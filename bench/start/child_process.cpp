// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <thread>

// Starts programs, waits on their pipes and stops them again. A ChildProcess holds one process id
// from start until stop or the destructor reaps it, and -1 after that. startXvfb builds on it and
// learns the display number through a pipe, one byte at a time, with waitForByte before each read.
extern char** environ;

namespace skid::bench {

ChildProcess::~ChildProcess() { stop(); }

bool ChildProcess::start(const std::vector<std::string>& arguments, const std::vector<std::string>& extra, int keepFd) {
  std::vector<std::string> environment(extra);
  // A name given twice would leave the choice to each reader (the dynamic
  // loader takes the last LD_PRELOAD), so the extra entries replace ours.
  const auto replaced = [&extra](std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    return std::any_of(extra.begin(), extra.end(), [name](const std::string& e) { return e.starts_with(name); });
  };
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!replaced(*entry)) environment.emplace_back(*entry);
  std::vector<char*> argv, envp;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
  const int result = posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data());
  if (keepFd >= 0) fcntl(keepFd, F_SETFD, FD_CLOEXEC);
  if (result != 0) pid_ = -1;
  return result == 0;
}

void ChildProcess::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  for (int tenth = 0; tenth < 10; ++tenth) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::optional<std::string> startXvfb(ChildProcess& server, int width, int height) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const bool started = server.start({"/usr/bin/Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-nolisten", "tcp",
                                     "-noreset", "-screen", "0", screen},
                                    {}, pipeFds[1]);
  // With the parent's copy closed, an Xvfb that exits early ends the wait at once instead of after
  // 10 s.
  close(pipeFds[1]);
  std::string number;
  // Xvfb writes the number and a newline once it takes clients.
  for (char c = 0; started && waitForByte(pipeFds[0], 10000);) {
    if (read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
    number.push_back(c);
  }
  close(pipeFds[0]);
  if (number.empty()) return std::nullopt;
  return ":" + number;
}

bool waitForByte(int fd, int timeoutMs) {
  pollfd watched{fd, POLLIN, 0};
  int ready = 0;
  do ready = poll(&watched, 1, timeoutMs);
  while (ready < 0 && errno == EINTR);
  // A closed pipe with no data reports POLLHUP without POLLIN and so counts as failure; the byte
  // itself stays unread.
  return ready == 1 && (watched.revents & POLLIN) != 0;
}

}  // namespace skid::bench
