// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/skidplane/xscreensaver_setup.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/skidplane/xscreensaver_programs.h"
#include "platform/posix/file_stamp.h"
#include "platform/posix/replacing_file.h"
#include "platform/seam/text_files.h"

namespace skid {
namespace {

constexpr const char* kProgram = "skidplane";
// XScreenSaver's settings file is a few kilobytes.
constexpr std::int64_t kLargestSettingsFile = 4 << 20;

// XScreenSaver's defaults come from its app-defaults file: where $XAPPLRESDIR
// points, then where Debian and other systems install it.
std::string appDefaults(std::string& foundAt) {
  std::vector<std::string> candidates;
  if (const char* folder = std::getenv("XAPPLRESDIR"); folder != nullptr && folder[0] != '\0')
    candidates.push_back(std::string(folder) + "/XScreenSaver");
  candidates.insert(candidates.end(), {"/etc/X11/app-defaults/XScreenSaver", "/usr/share/X11/app-defaults/XScreenSaver",
                                       "/usr/lib/X11/app-defaults/XScreenSaver"});
  for (const std::string& path : candidates) {
    std::string text;
    if (platform::readWholeFile(path, text, kLargestSettingsFile)) {
      foundAt = path;
      return text;
    }
  }
  return {};
}

// How many times an edit starts again on a file someone else keeps changing.
constexpr int kEditAttempts = 5;

struct SettingsFile {
  std::string path;
  bool exists = false;
  std::string text;
  platform::FileStamp read;  // the file the text was read from
};

// False (with the message shown) when there is a file that cannot be read.
bool readSettingsFile(SettingsFile& file) {
  const std::string home = platform::homeFolder();
  if (home.empty()) {
    std::fprintf(stderr, "skidplane: cannot tell your home folder: set HOME.\n");
    return false;
  }
  file.path = home + "/.xscreensaver";
  std::error_code error;
  file.exists = std::filesystem::exists(file.path, error);
  file.text.clear();
  file.read = {};
  if (!file.exists && !error) return true;
  struct stat info {};
  if (::stat(file.path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > kLargestSettingsFile) {
    std::fprintf(stderr,
                 "skidplane: %s is too large (%lld bytes) to be XScreenSaver's settings file, which holds a few "
                 "kilobytes, so it was left as it is.\n",
                 file.path.c_str(), static_cast<long long>(info.st_size));
    return false;
  }
  if (!platform::readWholeFileStamped(file.path, file.text, kLargestSettingsFile, file.read) && file.read.exists) {
    std::fprintf(stderr,
                 "skidplane: %s cannot be read, so it was left as it is; check that it is a file you may read.\n",
                 file.path.c_str());
    return false;
  }
  return true;
}

int leftAlone(const SettingsFile& file, const std::string& problem, const char* advice) {
  std::fprintf(stderr, "skidplane: %s was left as it is: %s. %s\n", file.path.c_str(), problem.c_str(), advice);
  return 1;
}

enum class Written { Done, ChangedMeanwhile, Failed };

// Through a link to the file it names; whole or not at all, keeping its owner
// and mode; a file that is read-only or someone else's is refused. Only over the
// very file the text was read from: a change someone made since is not lost.
Written write(const SettingsFile& file, const std::string& text) {
  platform::ReplacingFile replacing(file.path);
  replacing.replaceOnlyIfStill(file.read);
  if (replacing.open()) {
    std::fwrite(text.data(), 1, text.size(), replacing.stream());
    if (replacing.commit()) {
      platform::removeAbandonedTemporaries(file.path, nullptr);
      return Written::Done;
    }
  }
  if (replacing.changedMeanwhile()) return Written::ChangedMeanwhile;
  std::fprintf(stderr, "skidplane: could not write %s (%s); it was left as it is.\n", file.path.c_str(),
               replacing.failure().c_str());
  return Written::Failed;
}

// Reads the file, edits it and writes it, reading and editing again when it
// changed meanwhile. The edit as last made, and the status: 0 when it is in
// place or nothing was to be done, 1 with the message shown.
template <typename Edit>
int editSettingsFile(SettingsFile& file, ProgramsEdit& edit, Edit editOf, const char* advice) {
  // Bounded: a file that keeps changing is given up on after a few rounds.
  for (int attempt = 0; attempt < kEditAttempts; ++attempt) {
    if (!readSettingsFile(file)) return 1;
    edit = editOf(file.text);
    if (edit.outcome == ProgramsEdit::Outcome::Unreadable) return leftAlone(file, edit.problem, advice);
    if (edit.outcome == ProgramsEdit::Outcome::Unchanged) return 0;
    switch (write(file, edit.text)) {
      case Written::Done: return 0;
      case Written::Failed: return 1;
      case Written::ChangedMeanwhile: break;
    }
  }
  std::fprintf(stderr,
               "skidplane: %s was changed by someone else %d times while this change was being made, so it keeps "
               "their changes and not this one; try again.\n",
               file.path.c_str(), kEditAttempts);
  return 1;
}

}  // namespace

int addToXScreenSaver() {
  SettingsFile file;
  std::string defaultsPath;
  const std::string defaults = appDefaults(defaultsPath);
  ProgramsEdit edit;
  const int status = editSettingsFile(
      file, edit, [&](std::string_view text) { return addProgram(text, kProgram, defaults); },
      "Add \"GL: skidplane --root\" to its programs: list with xscreensaver-settings or by hand.");
  if (status != 0) return status;
  if (edit.outcome == ProgramsEdit::Outcome::Unchanged) {
    std::printf("skidplane is already in XScreenSaver's list in %s; nothing changed.%s\n", file.path.c_str(),
                edit.switchedOff ? " It is switched off there: switch it on in xscreensaver-settings." : "");
    return 0;
  }
  std::printf("Added skidplane to XScreenSaver's list in %s", file.path.c_str());
  if (edit.startedFromDefaults) std::printf(" (XScreenSaver's own list from %s, and skidplane)", defaultsPath.c_str());
  std::printf(". Choose \"3D Skidplane\" in xscreensaver-settings.\n");
  return 0;
}

int removeFromXScreenSaver() {
  SettingsFile file;
  ProgramsEdit edit;
  const int status = editSettingsFile(
      file, edit, [](std::string_view text) { return removeProgram(text, kProgram); },
      "Take skidplane out of its programs: list by hand.");
  if (status != 0) return status;
  if (edit.outcome == ProgramsEdit::Outcome::Unchanged) {
    std::printf("skidplane is not in XScreenSaver's list in %s; nothing changed.\n", file.path.c_str());
    return 0;
  }
  std::printf("Took skidplane out of XScreenSaver's list in %s.\n", file.path.c_str());
  return 0;
}

}  // namespace skid
