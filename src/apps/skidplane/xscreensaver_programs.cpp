// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/skidplane/xscreensaver_programs.h"

#include <cctype>
#include <optional>
#include <vector>

namespace skid {
namespace {

using Lines = std::vector<std::string>;
constexpr std::string_view kEntryEnd = "\\n";

Lines splitLines(std::string_view text) {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.emplace_back(text.substr(start, end - start));
  lines.emplace_back(text.substr(start));
  return lines;
}

std::string joinLines(const Lines& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
  return text;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string rightTrimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

bool continues(std::string_view line) { return !line.empty() && line.back() == '\\'; }

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view leftTrimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  return text;
}

// In the settings file XScreenSaver takes a line for its list only when the name
// before the colon is "programs" in any letter case, spaces before it allowed but
// none after it. "*programs" and "XScreenSaver.programs" name the list in its
// app-defaults file, and only there.
enum class ListName { None, Read, ResourceOnly };

ListName listNameOf(std::string_view key) {
  if (lower(leftTrimmed(key)) == "programs") return ListName::Read;
  std::string name = lower(trim(key));
  if (name.rfind("xscreensaver", 0) == 0) name.erase(0, 12);
  if (!name.empty() && (name[0] == '*' || name[0] == '.')) name.erase(0, 1);
  return name == "programs" ? ListName::ResourceOnly : ListName::None;
}

// Where the list's lines are, first (holding "programs:") to last.
struct ListLines {
  std::size_t first = 0, last = 0, colon = 0;
};

struct Scan {
  std::optional<ListLines> list;
  std::optional<std::size_t> ignoredList;  // settings files: a list XScreenSaver passes over
  std::string problem;                     // settings files only
};

enum class Source { SettingsFile, AppDefaults };

// Scans of the settings file refuse what XScreenSaver's own settings file never
// holds: lines that are neither "name: value" nor comments, binary data, two lists.
Scan scanFor(const Lines& lines, Source source) {
  const bool strict = source == Source::SettingsFile;
  Scan scan;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t first = i;
    const std::string_view start = trim(lines[first]);
    if (start.empty() || start[0] == '#' || start[0] == '!') continue;
    while (continues(lines[i]) && i + 1 < lines.size()) ++i;
    const std::size_t colon = lines[first].find(':');
    if (colon == std::string::npos) {
      if (!strict) continue;
      scan.problem = "line " + std::to_string(first + 1) + " is neither a setting (name: value) nor a comment";
      return scan;
    }
    const ListName name = listNameOf(std::string_view(lines[first]).substr(0, colon));
    if (name == ListName::None) continue;
    if (name == ListName::ResourceOnly && strict) {
      if (!scan.ignoredList) scan.ignoredList = first;
      continue;
    }
    if (scan.list && strict) {
      scan.problem = "it holds the programs: list twice (lines " + std::to_string(scan.list->first + 1) + " and " +
                     std::to_string(first + 1) + ")";
      return scan;
    }
    scan.list = ListLines{first, i, colon};
  }
  return scan;
}

// The program an entry runs: its command's first word without a folder, after
// the "-" that switches it off, its "Name" and its visual.
std::string programOf(std::string_view entry) {
  entry = trim(entry);
  if (!entry.empty() && entry[0] == '-') entry = trim(entry.substr(1));
  if (!entry.empty() && entry[0] == '"') {
    const std::size_t close = entry.find('"', 1);
    if (close == std::string_view::npos) return {};
    entry = trim(entry.substr(close + 1));
  }
  auto firstWord = [](std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    return text.substr(0, end);
  };
  std::string_view word = firstWord(entry);
  if (!word.empty() && word.back() == ':') word = firstWord(trim(entry.substr(word.size())));
  const std::size_t slash = word.rfind('/');
  return std::string(slash == std::string_view::npos ? word : word.substr(slash + 1));
}

// One line of the list taken apart: what comes before the value ("programs:" on
// the first line), the entries split at each "\n", and the final backslash.
struct ListLine {
  std::string prefix;
  std::vector<std::string> pieces;
  bool continued = false;

  ListLine(const std::string& line, std::size_t valueStart) : prefix(line.substr(0, valueStart)) {
    std::string_view value = std::string_view(line).substr(valueStart);
    continued = continues(value);
    if (continued) value.remove_suffix(1);
    std::size_t start = 0;
    for (std::size_t end; (end = value.find(kEntryEnd, start)) != std::string_view::npos; start = end + 2)
      pieces.emplace_back(value.substr(start, end - start));
    pieces.emplace_back(value.substr(start));
  }

  std::string text() const {
    std::string line = prefix;
    for (std::size_t i = 0; i < pieces.size(); ++i) line += (i == 0 ? "" : std::string(kEntryEnd)) + pieces[i];
    return continued ? line + "\\" : line;
  }
  bool blank() const {
    for (const std::string& piece : pieces)
      if (!trim(piece).empty()) return false;
    return true;
  }
};

std::vector<ListLine> listLines(const Lines& lines, const ListLines& list) {
  std::vector<ListLine> parts;
  for (std::size_t i = list.first; i <= list.last; ++i)
    parts.emplace_back(lines[i], i == list.first ? list.colon + 1 : 0);
  return parts;
}

ProgramsEdit unreadable(std::string problem) {
  ProgramsEdit edit;
  edit.outcome = ProgramsEdit::Outcome::Unreadable;
  edit.problem = std::move(problem);
  return edit;
}

Scan strictScan(std::string_view file, const Lines& lines) {
  if (file.find('\0') != std::string_view::npos) return Scan{std::nullopt, std::nullopt, "it holds binary data"};
  return scanFor(lines, Source::SettingsFile);
}

// XScreenSaver's default list as the lines of a settings file.
std::optional<Lines> defaultList(std::string_view appDefaults) {
  const Lines lines = splitLines(appDefaults);
  const Scan scan = scanFor(lines, Source::AppDefaults);
  if (!scan.list) return std::nullopt;
  Lines list(lines.begin() + static_cast<std::ptrdiff_t>(scan.list->first),
             lines.begin() + static_cast<std::ptrdiff_t>(scan.list->last) + 1);
  list.front() = "programs:" + list.front().substr(scan.list->colon + 1);
  return list;
}

// Whether every line of text ends with CR LF (and there is a line at all).
bool crLfThroughout(std::string_view text) {
  std::size_t lineEnds = 0;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1), ++lineEnds)
    if (at == 0 || text[at - 1] != '\r') return false;
  return lineEnds > 0;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(from, start)) != std::string_view::npos; start = at + from.size())
    out.append(text.substr(start, at - start)).append(to);
  return out.append(text.substr(start));
}

// A file written with CR LF throughout is edited with plain line ends and
// given back with CR LF throughout, the new lines too.
template <typename Edit>
ProgramsEdit keepingLineEnds(std::string_view file, Edit edit) {
  if (!crLfThroughout(file)) return edit(file);
  ProgramsEdit result = edit(replaced(file, "\r\n", "\n"));
  if (result.outcome == ProgramsEdit::Outcome::Changed) result.text = replaced(result.text, "\n", "\r\n");
  return result;
}

ProgramsEdit withProgramAdded(std::string_view file, std::string_view program, std::string_view appDefaults) {
  Lines lines = splitLines(file);
  Scan scan = strictScan(file, lines);
  if (!scan.problem.empty()) return unreadable(scan.problem);
  // Adding a list of our own beside it would hide the one the user meant.
  if (!scan.list && scan.ignoredList) {
    const std::string& line = lines[*scan.ignoredList];
    return unreadable("line " + std::to_string(*scan.ignoredList + 1) + " names its list \"" +
                      std::string(trim(line.substr(0, line.find(':') + 1))) +
                      "\", which XScreenSaver does not read in this file (it reads only \"programs:\")");
  }
  const bool startedFromDefaults = !scan.list;
  if (!scan.list) {
    const std::optional<Lines> defaults = defaultList(appDefaults);
    if (!defaults) return unreadable("XScreenSaver's default list of display modes was not found");
    if (lines.size() == 1 && lines[0].empty()) lines.clear();  // an empty file
    if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    const std::size_t first = lines.size();
    lines.insert(lines.end(), defaults->begin(), defaults->end());
    lines.emplace_back();
    scan.list = ListLines{first, first + defaults->size() - 1, std::string("programs:").size() - 1};
  }
  const ListLines list = *scan.list;

  ProgramsEdit edit;
  edit.startedFromDefaults = startedFromDefaults;
  for (const ListLine& line : listLines(lines, list))
    for (const std::string& piece : line.pieces)
      if (programOf(piece) == program) {
        edit.switchedOff = trim(piece).front() == '-';
        return edit;
      }

  const std::string entry = "  GL:\t\t\t\t" + std::string(program) + " --root\t\t\t\t    ";
  // The entry gets a line of its own, and every other line keeps its bytes but
  // for at most a final backslash, so that taking it out gives back the file.
  std::string& last = lines[list.last];
  const auto insertAfterLast = [&](std::string line) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(list.last) + 1, std::move(line));
  };
  if (continues(last)) {  // the list runs to the end of the file, and still does
    insertAfterLast(entry + std::string(kEntryEnd) + "\\");
  } else if (list.last != list.first && trim(last).empty()) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(list.last), entry + std::string(kEntryEnd) + "\\");
  } else {
    // A last entry without its "\n" gets it at the start of the new line.
    const std::string value = rightTrimmed(std::string_view(last).substr(list.last == list.first ? list.colon + 1 : 0));
    const bool ended = trim(value).empty() || std::string_view(value).ends_with(kEntryEnd);
    last += "\\";
    insertAfterLast((ended ? "" : std::string(kEntryEnd)) + entry + std::string(kEntryEnd));
  }
  edit.outcome = ProgramsEdit::Outcome::Changed;
  edit.text = joinLines(lines);
  return edit;
}

ProgramsEdit withProgramRemoved(std::string_view file, std::string_view program) {
  Lines lines = splitLines(file);
  const Scan scan = strictScan(file, lines);
  if (!scan.problem.empty()) return unreadable(scan.problem);
  ProgramsEdit edit;
  if (!scan.list) return edit;
  const ListLines list = *scan.list;

  std::vector<ListLine> parts = listLines(lines, list);
  const bool endedFile = parts.back().continued;
  Lines kept;
  bool removed = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    ListLine& part = parts[i];
    const std::size_t before = part.pieces.size();
    std::erase_if(part.pieces, [&](const std::string& piece) { return programOf(piece) == program; });
    if (part.pieces.size() == before) {
      kept.push_back(lines[list.first + i]);
      continue;
    }
    removed = true;
    if (part.pieces.empty()) part.pieces.emplace_back();
    if (i == 0 || !part.blank()) kept.push_back(part.text());
  }
  if (!removed) return edit;
  // The line that ended the list may be gone: the one now last must end it.
  if (!endedFile && continues(kept.back())) kept.back().pop_back();
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(list.first),
              lines.begin() + static_cast<std::ptrdiff_t>(list.last) + 1);
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(list.first), kept.begin(), kept.end());
  edit.outcome = ProgramsEdit::Outcome::Changed;
  edit.text = joinLines(lines);
  return edit;
}

}  // namespace

ProgramsEdit addProgram(std::string_view file, std::string_view program, std::string_view appDefaults) {
  return keepingLineEnds(file, [&](std::string_view text) { return withProgramAdded(text, program, appDefaults); });
}

ProgramsEdit removeProgram(std::string_view file, std::string_view program) {
  return keepingLineEnds(file, [&](std::string_view text) { return withProgramRemoved(text, program); });
}

}  // namespace skid
