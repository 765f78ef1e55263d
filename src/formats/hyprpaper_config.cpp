// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/hyprpaper_config.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "formats/local_path.h"

namespace skid {
namespace {

constexpr std::string_view kSpace = " \t\r";
constexpr std::string_view kFitModes[] = {"contain:", "cover:", "fill:", "tile:"};
constexpr std::size_t kLongestVariableName = 256;
// A value that grows past this through its variables is no real configuration.
constexpr std::size_t kLongestValue = 64 * 1024;

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The line up to its comment, with "##" read as "#".
std::string withoutComment(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '#') {
      out += line[i];
    } else if (i + 1 < line.size() && line[i + 1] == '#') {
      out += '#';
      ++i;
    } else {
      break;
    }
  }
  return out;
}

struct Wallpaper {
  std::string monitor;
  std::string path;
};

class HyprpaperReader {
 public:
  explicit HyprpaperReader(const std::string& home) : home_(home) {}

  void line(std::string_view raw) {
    const std::string text = withoutComment(raw);
    const std::string_view line = trimmed(text);
    if (line == "}") {
      if (inBlock_ && !block_.path.empty()) wallpapers_.push_back(block_);
      inBlock_ = false;
      return;
    }
    if (line.size() > 1 && line.back() == '{') {
      inBlock_ = trimmed(line.substr(0, line.size() - 1)) == "wallpaper";
      block_ = {};
      return;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view key = trimmed(line.substr(0, equals));
    std::optional<std::string> value = withVariables(trimmed(line.substr(equals + 1)));
    if (!value) return;
    if (key.size() > 1 && key.front() == '$') {
      variables_[std::string(key.substr(1))] = *value;
    } else if (inBlock_ && key == "monitor") {
      block_.monitor = *value;
    } else if (inBlock_ && key == "path") {
      block_.path = *value;
    } else if (!inBlock_ && key == "wallpaper") {
      const std::size_t comma = value->find(',');
      if (comma == std::string::npos) return;
      std::string_view path = trimmed(std::string_view(*value).substr(comma + 1));
      for (std::string_view mode : kFitModes) {
        if (path.substr(0, mode.size()) == mode) path.remove_prefix(mode.size());
      }
      if (!path.empty()) wallpapers_.push_back({std::string(trimmed(value->substr(0, comma))), std::string(path)});
    }
  }

  std::optional<std::string> picture() const {
    const auto everywhere =
        std::find_if(wallpapers_.rbegin(), wallpapers_.rend(), [](const Wallpaper& w) { return w.monitor.empty(); });
    if (everywhere != wallpapers_.rend()) return withHomeExpanded(everywhere->path, home_);
    if (wallpapers_.empty()) return std::nullopt;
    return withHomeExpanded(wallpapers_.front().path, home_);
  }

 private:
  // $name replaced by the variable's value, the longest name first.
  std::optional<std::string> withVariables(std::string_view value) const {
    std::string out;
    for (std::size_t i = 0; i < value.size();) {
      std::size_t used = 0;
      if (value[i] == '$') {
        std::size_t end = i + 1;
        while (end < value.size() && (std::isalnum(static_cast<unsigned char>(value[end])) || value[end] == '_')) ++end;
        for (std::size_t length = std::min(end - i - 1, kLongestVariableName); length > 0 && used == 0; --length) {
          const auto found = variables_.find(std::string(value.substr(i + 1, length)));
          if (found == variables_.end()) continue;
          out += found->second;
          used = length + 1;
        }
      }
      if (used == 0) {
        out += value[i];
        used = 1;
      }
      i += used;
      if (out.size() > kLongestValue) return std::nullopt;
    }
    return out;
  }

  const std::string& home_;
  std::map<std::string, std::string> variables_;
  std::vector<Wallpaper> wallpapers_;
  bool inBlock_ = false;
  Wallpaper block_;
};

}  // namespace

std::optional<std::string> hyprpaperWallpaper(std::string_view text, const std::string& home) {
  HyprpaperReader reader(home);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    reader.line(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return reader.picture();
}

}  // namespace skid
