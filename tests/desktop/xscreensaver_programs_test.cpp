// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/skidplane/xscreensaver_programs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skid {
namespace {

using Outcome = ProgramsEdit::Outcome;

// A settings file as XScreenSaver writes it: the list's lines end in "\n\" and a
// blank line ends the list.
const std::string kUserFile =
    "# XScreenSaver Preferences File\n"
    "timeout:\t0:10:00\n"
    "programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
    "  GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
    "-\t\t\t\tpyro --root\t\t\t\t    \\n\\\n"
    "\n"
    "pointerHysteresis:\t10\n";

const std::string kAppDefaults =
    "! app defaults\n"
    "*timeout:\t\t0:10:00\n"
    "*programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tqix --root\t\t\t\t    \\n\\\n"
    "-  GL: \t\t\t\tgears --root\t\t\t\t    \\n\\\n"
    "\n"
    "this line holds no colon and is not ours to judge\n";

// The programs the list names, in order, "-" before those switched off: what
// XScreenSaver reads from the file.
std::vector<std::string> listed(const std::string& file) {
  std::string joined;
  bool inList = false;
  std::size_t start = 0;
  while (start <= file.size()) {
    std::size_t end = file.find('\n', start);
    if (end == std::string::npos) end = file.size();
    std::string line = file.substr(start, end - start);
    start = end + 1;
    if (!inList && line.rfind("programs:", 0) != 0) continue;
    if (!inList) line.erase(0, 9);
    inList = !line.empty() && line.back() == '\\';
    if (inList) line.pop_back();
    joined += line;
    if (!inList) break;
  }
  std::vector<std::string> programs;
  for (std::size_t at = 0; at < joined.size();) {
    std::size_t end = joined.find("\\n", at);
    if (end == std::string::npos) end = joined.size();
    std::string entry = joined.substr(at, end - at);
    at = end + 2;
    std::string name;
    bool off = false;
    for (std::size_t i = 0; i < entry.size();) {
      while (i < entry.size() && std::isspace(static_cast<unsigned char>(entry[i]))) ++i;
      std::size_t wordEnd = entry.find_first_of(" \t", i);
      std::string word = entry.substr(i, wordEnd == std::string::npos ? std::string::npos : wordEnd - i);
      i = wordEnd == std::string::npos ? entry.size() : wordEnd;
      if (word.empty()) break;
      if (word == "-")
        off = true;
      else if (word.front() == '"')
        continue;  // a name, one word in these files
      else if (word.back() == ':')
        continue;
      else {
        name = word;
        break;
      }
    }
    if (!name.empty()) programs.push_back((off ? "-" : "") + name);
  }
  return programs;
}

TEST(XScreenSaverProgramsTest, AddsToTheEndOfAFullListOnceAndRemovesItToTheSameBytes) {
  const ProgramsEdit added = addProgram(kUserFile, "skidplane", kAppDefaults);
  ASSERT_EQ(added.outcome, Outcome::Changed);
  EXPECT_FALSE(added.startedFromDefaults);
  EXPECT_EQ(listed(added.text), (std::vector<std::string>{"maze", "superquadrics", "-pyro", "skidplane"}));
  // Every other line stays: the file is the old one with one line more.
  std::string expected = kUserFile;
  expected.insert(kUserFile.find("\n\npointerHysteresis") + 1, "  GL:\t\t\t\tskidplane --root\t\t\t\t    \\n\\\n");
  EXPECT_EQ(added.text, expected);

  EXPECT_EQ(addProgram(added.text, "skidplane", kAppDefaults).outcome, Outcome::Unchanged);
  const ProgramsEdit removed = removeProgram(added.text, "skidplane");
  ASSERT_EQ(removed.outcome, Outcome::Changed);
  EXPECT_EQ(removed.text, kUserFile);
  EXPECT_EQ(removeProgram(kUserFile, "skidplane").outcome, Outcome::Unchanged);
}

// A file saved with CR LF line ends keeps them, on the new line too, and comes
// back to its very bytes.
TEST(XScreenSaverProgramsTest, ACrLfFileStaysCrLf) {
  std::string crLf;
  for (const char c : kUserFile) crLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const ProgramsEdit added = addProgram(crLf, "skidplane", kAppDefaults);
  ASSERT_EQ(added.outcome, Outcome::Changed);
  std::string expected = crLf;
  expected.insert(crLf.find("\r\n\r\npointerHysteresis") + 2, "  GL:\t\t\t\tskidplane --root\t\t\t\t    \\n\\\r\n");
  EXPECT_EQ(added.text, expected);
  const ProgramsEdit removed = removeProgram(added.text, "skidplane");
  ASSERT_EQ(removed.outcome, Outcome::Changed);
  EXPECT_EQ(removed.text, crLf);
}

TEST(XScreenSaverProgramsTest, WithoutAListTheDefaultListComesFirst) {
  const std::string withoutList = "# mine\ntimeout:\t0:05:00\nlock:\tTrue";
  for (const std::string& file : {std::string(), withoutList}) {
    const ProgramsEdit added = addProgram(file, "skidplane", kAppDefaults);
    ASSERT_EQ(added.outcome, Outcome::Changed) << file;
    EXPECT_TRUE(added.startedFromDefaults);
    EXPECT_EQ(listed(added.text), (std::vector<std::string>{"qix", "-gears", "skidplane"})) << added.text;
    EXPECT_EQ(added.text.rfind(file, 0), 0u) << "the file's own lines come first, unchanged";
    EXPECT_EQ(added.text.find("*programs"), std::string::npos);
    EXPECT_EQ(added.text.back(), '\n');
    EXPECT_EQ(addProgram(added.text, "skidplane", kAppDefaults).outcome, Outcome::Unchanged);
  }
  const ProgramsEdit noDefaults = addProgram("timeout: 0:05:00\n", "skidplane", "*timeout: 0:10:00\n");
  EXPECT_EQ(noDefaults.outcome, Outcome::Unreadable);
  EXPECT_NE(noDefaults.problem.find("default list"), std::string::npos);
}

// Lists written by hand: on one line, empty, running to the end of the file, a
// name in quotes, a full path; each stays a list XScreenSaver reads.
TEST(XScreenSaverProgramsTest, HandWrittenListsStayReadable) {
  struct Case {
    std::string file;
    std::vector<std::string> before;
  } cases[] = {
      {"programs: maze --root\nlock: False\n", {"maze"}},
      {"programs: maze --root \\n\nlock: False\n", {"maze"}},
      {"programs:\nlock: False\n", {}},
      {"programs: \\\n  maze --root \\n\\\n  qix --root \\n\\", {"maze", "qix"}},
      {"programs: \\\n \"Maze\" default: maze --root \\n\\\n\n", {"maze"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(listed(c.file), c.before) << c.file;
    const ProgramsEdit added = addProgram(c.file, "skidplane", kAppDefaults);
    ASSERT_EQ(added.outcome, Outcome::Changed) << c.file;
    std::vector<std::string> after = c.before;
    after.push_back("skidplane");
    EXPECT_EQ(listed(added.text), after) << added.text;
    EXPECT_EQ(added.text.find("lock: False") != std::string::npos, c.file.find("lock: False") != std::string::npos);
    const ProgramsEdit removed = removeProgram(added.text, "skidplane");
    ASSERT_EQ(removed.outcome, Outcome::Changed);
    EXPECT_EQ(listed(removed.text), c.before) << removed.text;
  }
}

TEST(XScreenSaverProgramsTest, FindsItsEntryInEveryForm) {
  const std::string forms[] = {"programs: skidplane\n", "programs: - GL: skidplane --root \\n\n",
                               "programs: \"3D Skidplane\" GL: /usr/libexec/xscreensaver/skidplane --root\n"};
  for (const std::string& file : forms) {
    EXPECT_EQ(addProgram(file, "skidplane", kAppDefaults).outcome, Outcome::Unchanged) << file;
    const ProgramsEdit removed = removeProgram(file, "skidplane");
    ASSERT_EQ(removed.outcome, Outcome::Changed) << file;
    EXPECT_TRUE(listed(removed.text).empty()) << removed.text;
  }
  EXPECT_TRUE(addProgram(forms[1], "skidplane", kAppDefaults).switchedOff);
  EXPECT_EQ(addProgram("programs: skidplanes --root\n", "skidplane", kAppDefaults).outcome, Outcome::Changed);
}

TEST(XScreenSaverProgramsTest, LeavesFilesItCannotReadAlone) {
  const std::pair<std::string, const char*> files[] = {
      {"timeout: 0:10:00\nthis is not a setting\n", "line 2"},
      {"programs: maze\nprograms: qix\n", "twice"},
      {std::string("programs: maze\n\0\x01\x02", 18), "binary"},
  };
  for (const auto& [file, why] : files) {
    for (const ProgramsEdit& edit : {addProgram(file, "skidplane", kAppDefaults), removeProgram(file, "skidplane")}) {
      EXPECT_EQ(edit.outcome, Outcome::Unreadable) << why;
      EXPECT_NE(edit.problem.find(why), std::string::npos) << edit.problem;
      EXPECT_TRUE(edit.text.empty());
    }
  }
}

// XScreenSaver reads its list from the settings file only under the bare name
// "programs" (any letter case, spaces before it); a resource name such as
// "*programs" belongs in its app-defaults file, and in ~/.xscreensaver it is
// passed over, so reporting an entry added there would be a lie.
TEST(XScreenSaverProgramsTest, OnlyTheNameXScreenSaverReadsIsItsList) {
  const struct {
    std::string file;
    bool read;
  } files[] = {
      {"*programs:\tmaze --root \\n\\\n\tskidplane --root \\n\n", false},
      {"XScreenSaver.programs: maze --root \\n\\\n  skidplane --root\n", false},
      {"programs : maze --root \\n\\\n  skidplane --root\n", false},
      {"  Programs: maze --root \\n\\\n  skidplane --root\n", true},
      {"PROGRAMS:\tmaze --root \\n\\\n\tskidplane --root \\n\n", true},
  };
  for (const auto& [file, read] : files) {
    SCOPED_TRACE(file);
    const ProgramsEdit added = addProgram(file, "skidplane", kAppDefaults);
    const ProgramsEdit removed = removeProgram(file, "skidplane");
    if (read) {
      EXPECT_EQ(added.outcome, Outcome::Unchanged);
      EXPECT_EQ(removed.outcome, Outcome::Changed);
      continue;
    }
    EXPECT_EQ(added.outcome, Outcome::Unreadable);
    EXPECT_NE(added.problem.find("line 1 names its list"), std::string::npos) << added.problem;
    EXPECT_NE(added.problem.find("reads only \"programs:\""), std::string::npos) << added.problem;
    EXPECT_EQ(removed.outcome, Outcome::Unchanged);
  }
  // Beside the list XScreenSaver reads, the other one is left as it is.
  const std::string both = "*programs: qix --root\nprograms: maze --root\n";
  const ProgramsEdit added = addProgram(both, "skidplane", kAppDefaults);
  ASSERT_EQ(added.outcome, Outcome::Changed);
  EXPECT_EQ(added.text.rfind("*programs: qix --root\nprograms: maze --root\\\n", 0), 0u) << added.text;
  EXPECT_EQ(removeProgram(added.text, "skidplane").text, both);
}

}  // namespace
}  // namespace skid
