#include "platform/x11/companion_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace skid::platform {

std::string replaceProcessWith(const std::string& program) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path sibling = self.parent_path() / program;
    if (::access(sibling.c_str(), X_OK) == 0) {
      char* arguments[] = {const_cast<char*>(sibling.c_str()), nullptr};
      ::execv(sibling.c_str(), arguments);
    }
  }
  char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  ::execvp(program.c_str(), arguments);
  return std::strerror(errno);
}

}  // namespace skid::platform
