// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/slide_show_wallpaper.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>
#include <string>

#include "formats/gnome_slide_show.h"
#include "platform/seam/text_files.h"

namespace skid::platform {
namespace {

// A slide show is a small file; a larger one is not read at all.
constexpr std::int64_t kLargestSlideShow = 1 << 20;
// A show may name another; more than this many is a loop.
constexpr int kDeepestShows = 4;
// Of a picture's sizes, the one made for a common wide screen, as of a
// wallpaper package's.
constexpr PictureSize kSlideShowScreen{1920, 1080};

bool namesSlideShow(const std::string& path) {
  constexpr std::string_view kSuffix = ".xml";
  if (path.size() < kSuffix.size()) return false;
  return std::equal(kSuffix.begin(), kSuffix.end(), path.end() - static_cast<std::ptrdiff_t>(kSuffix.size()),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Seconds since the show's start, which is local time, as GNOME takes it.
double secondsSinceStart(const SlideShowStart& start) {
  std::tm local{};
  local.tm_year = start.year - 1900;
  local.tm_mon = start.month - 1;
  local.tm_mday = start.day;
  local.tm_hour = start.hour;
  local.tm_min = start.minute;
  local.tm_sec = start.second;
  local.tm_isdst = -1;
  const std::time_t begun = std::mktime(&local);
  return std::difftime(std::time(nullptr), begun);
}

// A picture named without a folder is taken from the show's own.
std::string besideShow(const std::string& picture, const std::string& show) {
  if (picture.empty() || picture.front() == '/') return picture;
  const std::size_t slash = show.rfind('/');
  return slash == std::string::npos ? picture : show.substr(0, slash + 1) + picture;
}

}  // namespace

void showSlideShowPicture(WallpaperSetting& setting) {
  if (setting.state != WallpaperSetting::State::Picture) return;
  for (int depth = 0; depth < kDeepestShows && namesSlideShow(setting.path); ++depth) {
    std::string text;
    if (!readWholeFile(setting.path, text, kLargestSlideShow)) return;
    const std::optional<SlideShow> show = readSlideShow(text);
    if (!show) return;
    const std::optional<std::string> picture = slideShownAt(*show, secondsSinceStart(show->start), kSlideShowScreen);
    if (!picture) return;
    setting.path = besideShow(*picture, setting.path);
  }
}

}  // namespace skid::platform
