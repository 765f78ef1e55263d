// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/render/run_inputs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>

#include "formats/image_search.h"
#include "platform/posix/file_identity.h"
#include "platform/posix/settings_file.h"
#include "platform/seam/desktop.h"
#include "platform/seam/files.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

namespace skid {
namespace {

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool isPack(const std::string& name) {
  const std::string lower = lowerCase(name);
  return lower == "b1.mrw" || (lower.size() > 4 && lower.substr(lower.size() - 4) == ".car");
}

// The packs the catalogue and the sky could load: every entry of the folder
// that is named like one, read once.
void addPacks(const std::string& folder, std::vector<NamedFile>& files) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (isPack(name)) files.push_back(platform::namedFile("the data folder's pack", entry->path().string()));
  }
}

// Exactly the pictures the random pick counts, in the order it counts them:
// one listing of the folder a pattern, not one a picture.
void addPictures(const std::string& folder, std::vector<NamedFile>& files) {
  for (const char* pattern : kImagePatterns)
    for (const std::string& name : platform::findFiles(folder, pattern))
      files.push_back(platform::namedFile("the image folder's picture", folder + name));
}

}  // namespace

bool hasPictureName(const std::string& path) {
  const std::string lower = lowerCase(std::filesystem::path(path).filename().string());
  return std::any_of(std::begin(kImagePatterns), std::end(kImagePatterns), [&lower](const char* pattern) {
    const std::string extension = std::string(pattern).substr(1);  // "*.jpg" gives ".jpg"
    return lower.size() > extension.size() && lower.substr(lower.size() - extension.size()) == extension;
  });
}

RunInputs findRunInputs(const RenderOptions& options) {
  RunInputs inputs;
  const std::string settingsFile = platform::settingsFilePath(kSettingsProduct);
  if (!settingsFile.empty())
    inputs.files.push_back(
        platform::namedFile(options.settingsFile.empty() ? "the stored settings" : "--settings", settingsFile));
  if (!options.desktopPicture.empty()) inputs.files.push_back(platform::namedFile("--desktop", options.desktopPicture));
  Settings record;
  bool spansAllMonitors = true;
  loadSettings(record, spansAllMonitors);
  applyRunSettings(options.run, record, spansAllMonitors);
  addPacks(record.dataPath, inputs.files);
  // A random background falls back to the wallpaper, so both read it.
  if (record.BGType != GrabCurrentScreen) {
    const platform::WallpaperSetting wallpaper = platform::readWallpaperSetting();
    if (wallpaper.state == platform::WallpaperSetting::State::Picture && !wallpaper.path.empty())
      inputs.files.push_back(platform::namedFile("the wallpaper", wallpaper.path));
  }
  if (record.BGType == LoadRandomImage) {
    addPictures(record.BGPath, inputs.files);
    inputs.pictureFolder = platform::namedFile("the image folder", record.BGPath);
  }
  return inputs;
}

}  // namespace skid
