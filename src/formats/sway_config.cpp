// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/sway_config.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "formats/word_expansion.h"

namespace skid {
namespace {

constexpr int kDeepestInclude = 8;
constexpr std::size_t kMostFiles = 64;
constexpr std::size_t kDeepestBlock = 8;
constexpr std::size_t kLongestVariableName = 256;
// A line that grows past this through its variables is no real configuration.
constexpr std::size_t kLongestLine = 64 * 1024;
constexpr std::string_view kSpace = " \t\r";
constexpr std::string_view kModes[] = {"stretch", "fill", "fit", "center", "tile", "solid_color"};

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Words split at spaces; a part in single or double quotes is one word without
// them, and a backslash in double quotes keeps the next character as it is.
std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (true) {
    i = line.find_first_not_of(kSpace, i);
    if (i == std::string_view::npos) return out;
    std::string word;
    while (i < line.size() && kSpace.find(line[i]) == std::string_view::npos) {
      const char c = line[i++];
      if (c != '"' && c != '\'') {
        word += c;
        continue;
      }
      while (i < line.size() && line[i] != c) {
        if (c == '"' && line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i++];
      }
      ++i;  // the closing quote
    }
    out.push_back(std::move(word));
  }
}

std::string joined(const std::vector<std::string>& parts, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) out += (i > from ? " " : "") + parts[i];
  return out;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

class SwayWalk {
 public:
  SwayWalk(const std::string& home, const ConfigFiles& files) : home_(home), files_(files) {}

  void walk(const std::string& path, int depth) {
    if (depth > kDeepestInclude || visited_.size() >= kMostFiles || !visited_.insert(path).second) return;
    const std::optional<std::string> text = files_.read(path);
    if (!text) return;
    std::vector<std::string> blocks;
    std::string_view rest = *text;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      const std::string_view line = trimmed(rest.substr(0, end));
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      if (!line.empty() && line.front() != '#') command(line, path, depth, blocks);
    }
  }

  std::optional<std::string> picture() const {
    const auto chosen =
        std::find_if(backgrounds_.rbegin(), backgrounds_.rend(), [](const Background& b) { return b.output == "*"; });
    if (chosen != backgrounds_.rend()) return chosen->picture;
    if (backgrounds_.empty()) return std::nullopt;
    const std::string& first = backgrounds_.front().output;
    return std::find_if(backgrounds_.rbegin(), backgrounds_.rend(),
                        [&](const Background& b) { return b.output == first; })
        ->picture;
  }

 private:
  struct Background {
    std::string output;
    std::optional<std::string> picture;  // none: a colour
  };

  void command(std::string_view line, const std::string& path, int depth, std::vector<std::string>& blocks) {
    if (line == "}") {
      if (!blocks.empty()) blocks.pop_back();
      return;
    }
    std::optional<std::string> expanded = withVariables(line);
    if (!expanded) return;
    std::vector<std::string> parts = words(blocks.empty() ? *expanded : blocks.back() + " " + *expanded);
    if (parts.empty()) return;
    if (parts.back() == "{") {
      if (blocks.size() < kDeepestBlock) blocks.push_back(joined(parts, 0, parts.size() - 1));
      return;
    }
    if (parts[0] == "set" && parts.size() >= 3 && parts[1].size() > 1 && parts[1][0] == '$' &&
        parts[1].size() <= kLongestVariableName) {
      variables_[parts[1]] = joined(parts, 2, parts.size());
    } else if (parts[0] == "include" && parts.size() >= 2) {
      for (const std::string& included : includedFiles(joined(parts, 1, parts.size()), path)) walk(included, depth + 1);
    } else if (parts[0] == "output" && parts.size() >= 2) {
      output(parts, path);
    }
  }

  // The line with every known $name replaced by its value, the longest name
  // first; a "set" keeps the name it sets. None when it grows too long.
  std::optional<std::string> withVariables(std::string_view line) const {
    std::string out;
    std::size_t i = 0;
    if (line.substr(0, 4) == "set ") {
      const std::size_t nameStart = line.find_first_not_of(kSpace, 4);
      const std::size_t nameEnd = line.find_first_of(kSpace, nameStart == std::string_view::npos ? 4 : nameStart);
      i = nameEnd == std::string_view::npos ? line.size() : nameEnd;
      out = line.substr(0, i);
    }
    while (i < line.size()) {
      if (line[i] != '$') {
        out += line[i++];
        continue;
      }
      const std::size_t wordEnd = std::min(line.find_first_of(kSpace, i), line.size());
      std::size_t length = std::min(wordEnd - i, kLongestVariableName);
      for (; length > 1; --length) {
        const auto found = variables_.find(std::string(line.substr(i, length)));
        if (found == variables_.end()) continue;
        out += found->second;
        break;
      }
      if (length <= 1) {
        out += line[i];
        length = 1;
      }
      i += length;
      if (out.size() > kLongestLine) return std::nullopt;
    }
    return out;
  }

  std::optional<std::vector<ExpandedWord>> expanded(const std::string& written) const {
    const EnvironmentLookup environment = [this](const std::string& name) -> std::optional<std::string> {
      if (!files_.environment) return std::nullopt;
      return files_.environment(name);
    };
    return expandedWords(written, home_, environment);
  }

  // The files an include names: sway expands its words as wordexp does, from the
  // folder of the file the include is written in, each word a file or a pattern.
  std::vector<std::string> includedFiles(const std::string& written, const std::string& from) const {
    std::vector<std::string> found;
    for (const ExpandedWord& word : expanded(written).value_or(std::vector<ExpandedWord>{})) {
      const bool rooted = !word.text.empty() && word.text.front() == '/';
      for (std::string& file : files_.expand(rooted ? word.pattern : folderOf(from) + word.pattern))
        found.push_back(std::move(file));
    }
    return found;
  }

  // A background's file as sway takes it: its words expanded as wordexp does
  // (a rooted pattern naming the files it matches), joined by single spaces; a
  // relative path then from the folder of the file it is written in. Text that
  // would have to run something to expand is taken as written.
  std::string backgroundFile(const std::string& written, const std::string& from) const {
    std::string path = written;
    if (const std::optional<std::vector<ExpandedWord>> words = expanded(written)) {
      path.clear();
      for (const ExpandedWord& word : *words) {
        std::vector<std::string> matches;
        if (word.wildcards && !word.text.empty() && word.text.front() == '/') matches = files_.expand(word.pattern);
        if (matches.empty()) matches.push_back(word.text);
        for (const std::string& match : matches) path += (path.empty() ? "" : " ") + match;
      }
    }
    return !path.empty() && path.front() == '/' ? path : folderOf(from) + path;
  }

  // "output <name> ... bg <file> <mode> [<colour>] ...": the file may hold
  // spaces unquoted, up to the mode.
  void output(const std::vector<std::string>& parts, const std::string& path) {
    for (std::size_t i = 2; i < parts.size(); ++i) {
      if (parts[i] != "bg" && parts[i] != "background") continue;
      std::size_t mode = i + 1;
      while (mode < parts.size() && std::find(std::begin(kModes), std::end(kModes), parts[mode]) == std::end(kModes))
        ++mode;
      if (mode == parts.size() || mode == i + 1) return;
      std::optional<std::string> picture;
      if (parts[mode] != "solid_color") picture = backgroundFile(joined(parts, i + 1, mode), path);
      backgrounds_.push_back({parts[1], picture});
      i = mode;
    }
  }

  const std::string& home_;
  const ConfigFiles& files_;
  std::set<std::string> visited_;
  std::map<std::string, std::string> variables_;
  std::vector<Background> backgrounds_;
};

}  // namespace

std::optional<std::string> swayWallpaper(const std::string& configPath, const std::string& home,
                                         const ConfigFiles& files) {
  SwayWalk walk(home, files);
  walk.walk(configPath, 0);
  return walk.picture();
}

}  // namespace skid
