// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/file_wallpaper.h"

#include <glob.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/hyprpaper_config.h"
#include "formats/local_path.h"
#include "formats/lxqt_desktop.h"
#include "formats/plasma_wallpaper.h"
#include "formats/sway_config.h"
#include "formats/wallpaper_package.h"
#include "formats/xfce_desktop.h"
#include "platform/posix/config_folder.h"
#include "platform/posix/connected_monitors.h"
#include "platform/posix/plasma_activity.h"
#include "platform/seam/files.h"
#include "platform/seam/text_files.h"

namespace skid::platform {
namespace {

// Settings files are small; a larger one is not read at all.
constexpr std::int64_t kLargestSettingsFile = 1 << 20;
// The saver squeezes any picture into its ground; of a wallpaper package's sizes
// it takes the one made for a common wide screen.
constexpr PictureSize kPackageScreen{1920, 1080};

std::optional<std::string> readSmallFile(const std::string& path) {
  std::string text;
  if (!readWholeFile(path, text, kLargestSettingsFile)) return std::nullopt;
  return text;
}

// The system's configuration folders ($XDG_CONFIG_DIRS, else /etc/xdg).
std::vector<std::string> systemConfigFolders() {
  const char* set = std::getenv("XDG_CONFIG_DIRS");
  std::string_view list = set != nullptr && set[0] != '\0' ? set : "/etc/xdg";
  std::vector<std::string> folders;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view folder = list.substr(0, colon);
    if (!folder.empty() && folder.front() == '/') folders.emplace_back(folder);
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return folders;
}

// The first of the files under the configuration folders that can be read:
// the user's, then the system's when the desktop is named.
std::optional<std::string> firstConfigFile(const std::string& name, bool named, std::string& found) {
  std::vector<std::string> folders{configFolder()};
  if (named) {
    for (std::string& folder : systemConfigFolders()) folders.push_back(std::move(folder));
  }
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    found = folder + "/" + name;
    if (std::optional<std::string> text = readSmallFile(found)) return text;
  }
  return std::nullopt;
}

WallpaperSetting pictureIn(const std::optional<std::string>& value, const std::string& source) {
  if (!value) return noPictureIn(source);
  const std::optional<std::string> path = localPathFromUrl(*value);
  if (!path) return noPictureIn(source);
  return {WallpaperSetting::State::Picture, *path, source};
}

bool isFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A wallpaper package's folder gives the picture in it that fits best; under
// dark colours, of its dark pictures where it has them.
void choosePackagePicture(WallpaperSetting& setting, bool dark) {
  if (setting.state != WallpaperSetting::State::Picture || !isFolder(setting.path)) return;
  std::string contents = setting.path;
  if (contents.back() != '/') contents += '/';
  contents += "contents/";
  std::vector<std::string> folders{"images/"};
  if (dark) folders.insert(folders.begin(), "images_dark/");
  for (const std::string& images : folders) {
    const std::optional<std::string> best = bestPackagePicture(findFiles(contents + images, "*"), kPackageScreen);
    if (!best) continue;
    setting.path = contents + images + *best;
    return;
  }
}

// The text of a file of the user's configuration, empty where it has none.
std::string userConfigText(const std::string& name) {
  if (configFolder().empty()) return {};
  return readSmallFile(configFolder() + "/" + name).value_or("");
}

// The files a pattern names, by their real paths: a file reached by two names
// is then one file, read once however the includes name it.
std::vector<std::string> matchingFiles(const std::string& pattern) {
  glob_t matches{};
  std::vector<std::string> files;
  if (::glob(pattern.c_str(), 0, nullptr, &matches) == 0) {
    for (std::size_t i = 0; i < matches.gl_pathc; ++i) {
      std::unique_ptr<char, void (*)(void*)> real(::realpath(matches.gl_pathv[i], nullptr), std::free);
      if (real) files.emplace_back(real.get());
    }
  }
  ::globfree(&matches);
  return files;
}

std::optional<std::string> environmentValue(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return value;
}

}  // namespace

WallpaperSetting readPlasmaWallpaper(bool named) {
  std::string path;
  const std::optional<std::string> text = firstConfigFile("plasma-org.kde.plasma.desktop-appletsrc", named, path);
  if (!text) return {};
  std::string activity = runningPlasmaActivity();
  if (activity.empty()) activity = plasmaCurrentActivity(userConfigText("kactivitymanagerdrc"));
  WallpaperSetting setting = pictureIn(plasmaDesktopWallpaper(*text, activity), path);
  choosePackagePicture(setting, plasmaColoursAreDark(userConfigText("kdeglobals")));
  return setting;
}

WallpaperSetting readXfceWallpaper(bool named) {
  std::string path;
  const std::optional<std::string> text =
      firstConfigFile("xfce4/xfconf/xfce-perchannel-xml/xfce4-desktop.xml", named, path);
  if (!text) return {};
  return pictureIn(xfceDesktopWallpaper(*text, connectedMonitorNames()), path);
}

WallpaperSetting readLxqtWallpaper(bool named) {
  std::string path;
  const std::optional<std::string> text = firstConfigFile("pcmanfm-qt/lxqt/settings.conf", named, path);
  if (!text) return {};
  return pictureIn(lxqtDesktopWallpaper(*text), path);
}

// sway's own order: ~/.sway/config, then its folder under the configuration
// home, then the system's.
WallpaperSetting readSwayWallpaper(bool named) {
  const std::string home = homeFolder();
  std::vector<std::string> candidates;
  if (!home.empty()) candidates.push_back(home + "/.sway/config");
  if (!configFolder().empty()) candidates.push_back(configFolder() + "/sway/config");
  if (named) candidates.emplace_back("/etc/sway/config");
  for (const std::string& path : candidates) {
    if (!readSmallFile(path)) continue;
    return pictureIn(swayWallpaper(path, home, {readSmallFile, matchingFiles, environmentValue}), path);
  }
  return {};
}

WallpaperSetting readHyprlandWallpaper(bool) {
  if (configFolder().empty()) return {};
  const std::string path = configFolder() + "/hypr/hyprpaper.conf";
  const std::optional<std::string> text = readSmallFile(path);
  if (!text) return {};
  return pictureIn(hyprpaperWallpaper(*text, homeFolder()), path);
}

}  // namespace skid::platform
