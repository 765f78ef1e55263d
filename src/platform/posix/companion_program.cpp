// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/companion_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace skid::platform {
std::string companionPath(const std::string& program) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return program;
  const std::string sibling = (self.parent_path() / program).string();
  return ::access(sibling.c_str(), X_OK) == 0 ? sibling : program;
}

namespace {

// The argument vector: the program first, then the arguments, then the null
// that ends it. The strings must outlive its use.
std::vector<char*> argumentVector(const std::string& path, const std::vector<std::string>& arguments) {
  std::vector<char*> vector;
  vector.reserve(arguments.size() + 2);
  vector.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& argument : arguments) vector.push_back(const_cast<char*>(argument.c_str()));
  vector.push_back(nullptr);
  return vector;
}

}  // namespace

std::string replaceProcessWith(const std::string& program, const std::vector<std::string>& arguments) {
  const std::string path = companionPath(program);
  ::execvp(path.c_str(), argumentVector(path, arguments).data());
  return std::strerror(errno);
}

pid_t startCompanion(const std::string& program, const std::vector<std::string>& arguments, CompanionSession session,
                     std::string& error) {
  const std::string path = companionPath(program);
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  if (session == CompanionSession::OwnSession) ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t child = 0;
  const int failed =
      ::posix_spawnp(&child, path.c_str(), nullptr, &attributes, argumentVector(path, arguments).data(), environ);
  ::posix_spawnattr_destroy(&attributes);
  if (failed != 0) {
    error = std::strerror(failed);
    return -1;
  }
  return child;
}

int runCompanion(const std::string& program, const std::vector<std::string>& arguments, std::string& error) {
  const pid_t child = startCompanion(program, arguments, CompanionSession::Same, error);
  if (child < 0) return -1;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      error = std::strerror(errno);
      return -1;
    }
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  error = "it was ended by signal " + std::to_string(WTERMSIG(status));
  return -1;
}

}  // namespace skid::platform
