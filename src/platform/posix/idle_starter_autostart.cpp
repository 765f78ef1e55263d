// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/idle_starter_autostart.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "formats/autostart_entry.h"
#include "platform/posix/companion_program.h"
#include "platform/posix/config_folder.h"
#include "platform/posix/replacing_file.h"
#include "platform/seam/text_files.h"

namespace skid::platform {
namespace {

// Far more than any entry of ours; a larger file is not one.
constexpr std::int64_t kLargestEntry = 64 * 1024;

std::string autostartFolder() {
  const std::string config = configFolder();
  return config.empty() ? std::string() : config + "/autostart";
}

enum class Found { Nothing, Ours, NotOurs };

// A link, even to an entry of ours, is the user's arrangement and stays.
Found whatIsAt(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? Found::Nothing : Found::NotOurs;
  std::string text;
  if (!S_ISREG(info.st_mode) || !readWholeFile(path, text, kLargestEntry)) return Found::NotOurs;
  return isOurAutostartEntry(text) ? Found::Ours : Found::NotOurs;
}

}  // namespace

bool writeIdleStarterAutostart(std::string& error) {
  const std::string folder = autostartFolder();
  if (folder.empty()) {
    error = "there is no home folder to keep the autostart entry in";
    return false;
  }
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    error = "cannot make " + folder + ": " + std::strerror(errno);
    return false;
  }
  const std::string path = folder + "/" + std::string(kAutostartFileName);
  if (whatIsAt(path) == Found::NotOurs) {
    error = path + " is not one of ours, so it is left as it is";
    return false;
  }
  std::string failure;
  if (replaceFileWith(path, autostartEntryText(companionPath("skidplane")), failure)) return true;
  error = "cannot write " + path + ": " + failure;
  return false;
}

bool removeIdleStarterAutostart(std::string& error) {
  const std::string folder = autostartFolder();
  if (folder.empty()) return true;
  const std::string path = folder + "/" + std::string(kAutostartFileName);
  if (whatIsAt(path) != Found::Ours) return true;
  if (unlink(path.c_str()) == 0) return true;
  error = "cannot remove " + path + ": " + std::strerror(errno);
  return false;
}

}  // namespace skid::platform
