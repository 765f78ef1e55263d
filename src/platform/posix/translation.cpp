// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// gettext's catalogues: "skidplane.mo" under <prefix>/share/locale/<language>/
// LC_MESSAGES/ once installed, under <build>/locale/ in the build tree.
#include "platform/seam/translation.h"

#include "core/help_entries.h"

#include <libintl.h>
#include <sys/stat.h>

#include <clocale>
#include <filesystem>
#include <mutex>

namespace skid::platform {
namespace {

constexpr const char* kDomain = "skidplane";

bool isFolder(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Beside the build tree's bin/, else the share folder of the prefix the program
// runs from (bin/, or libexec/skidplane/ for the dialog's preview).
std::filesystem::path catalogueFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "/usr/share/locale";
  const std::filesystem::path folder = self.parent_path();
  for (const std::filesystem::path& candidate : {folder.parent_path() / "locale", folder.parent_path() / "share/locale",
                                                 folder.parent_path().parent_path() / "share/locale"})
    if (isFolder(candidate)) return candidate;
  return "/usr/share/locale";
}

void bindCatalogues() {
  // Only the messages follow the locale: numbers in files and traces keep
  // their one spelling, and texts their one classing, whatever the country.
  std::setlocale(LC_MESSAGES, "");
  bindtextdomain(kDomain, catalogueFolder().c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
}

}  // namespace

std::string translate(std::string_view english) {
  static std::once_flag bound;
  std::call_once(bound, bindCatalogues);
  const std::string key(english);
  if (key.empty()) return key;
  return dgettext(kDomain, key.c_str());
}

std::string translateHelp(std::string_view english) {
  std::string help;
  for (const std::string& entry : helpEntries(english)) help += translate(entry) + "\n";
  return help;
}

}  // namespace skid::platform
