// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/file_identity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/posix/file_identity.h"
#include "support/temp_folder.h"

namespace skid {
namespace {

// Paths that name one file, or not, on a real disk: links, hard links, a
// dangling link and files not made yet count by where writing would land.
TEST(FileIdentity, PathsNameTheSameFileWhereverWritingWouldLand) {
  testing::TempFolder folder;
  const std::string picture = folder.write("desk.png");
  std::filesystem::create_symlink(picture, folder.path("link.png"));
  std::filesystem::create_hard_link(picture, folder.path("hard.png"));
  std::filesystem::create_symlink("new.mp4", folder.path("dangling.webp"));
  folder.write("other.png");
  folder.write("sub/kept");
  folder.write("real/sub/kept");
  std::filesystem::create_symlink(folder.path("real/sub"), folder.path("lnk"));
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"desk.png", "link.png", true},
      {"desk.png", "hard.png", true},
      {"desk.png", "./sub/../desk.png", true},
      {"new.mp4", "dangling.webp", true},
      {"lnk/../t.csv", "real/t.csv", true},  // ".." after a link is where the kernel goes
      {"lnk/../frame-000000.png", "real/sub/../frame-000000.png", true},
      {"no/such//a.csv", "no/such/a.csv", true},
      {"lnk/../t.csv", "t.csv", false},
      {"desk.png", "other.png", false},
      {"new.mp4", "new.webm", false},
      {"no/such/a.csv", "no/a.csv", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " and " + c.b);
    const auto a = platform::fileIdentity(folder.path(c.a));
    const auto b = platform::fileIdentity(folder.path(c.b));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a == *b, c.same);
  }
  // Below a folder that is not there, "." and ".." lead nowhere the kernel would
  // write: nothing is said, and the open that follows reports why.
  EXPECT_FALSE(platform::fileIdentity(folder.path("no/such/./a.csv")));
  EXPECT_FALSE(platform::fileIdentity(folder.path("no/such/../a.csv")));
  // Standard output by either name; /dev/null is a sink any outputs may share.
  EXPECT_EQ(platform::fileIdentity("-"), platform::fileIdentity("/dev/stdout"));
  EXPECT_EQ(
      sharedFileProblem({}, {platform::namedFile("--trace", "/dev/null"), platform::namedFile("--video", "/dev/null")}),
      "");
}

TEST(FileIdentity, AClashNamesBothOptions) {
  const FileIdentity settings{1, 10, {}, false};
  const FileIdentity future{1, 2, "same.mp4", false};
  const NamedFile input{"--settings", "set.conf", settings};
  EXPECT_EQ(sharedFileProblem({input}, {{"--trace", "t.csv", settings}}),
            "--trace t.csv is the same file as --settings set.conf: an output never replaces an input, so "
            "nothing was written");
  EXPECT_EQ(sharedFileProblem({input}, {{"--video", "same.mp4", future}, {"--trace", "x/../same.mp4", future}}),
            "--video same.mp4 and --trace x/../same.mp4 are the same file: each output needs a file of its own, "
            "so nothing was written");
  // A file not there yet cannot be an input that is.
  EXPECT_EQ(sharedFileProblem({input}, {{"--trace", "t.csv", FileIdentity{1, 10, "t.csv", false}}}), "");
  // What cannot be told apart is left to the open that follows.
  EXPECT_EQ(sharedFileProblem({{"--desktop", "d.png", std::nullopt}}, {{"--trace", "t.csv", std::nullopt}}), "");
}

}  // namespace
}  // namespace skid
