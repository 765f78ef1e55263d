// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/settings_key.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/isolated_settings.h"

namespace skid::platform {
namespace {

class SettingsKeyTest : public ::testing::Test {
 protected:
  skid::testing::IsolatedSettings isolated;
};

TEST_F(SettingsKeyTest, WithoutAFileEveryReadGivesItsFallback) {
  SettingsKey key;
  EXPECT_FALSE(key.openForRead("Skidplane"));
  EXPECT_EQ(key.readDword("NumCars", 5), 5);
  EXPECT_EQ(key.readString("BGPath", "/x/"), "/x/");
  EXPECT_TRUE(key.readMultiString("DataSelection").empty());
  EXPECT_FALSE(key.writeDword("NumCars", 3));  // opened for reading only
}

TEST_F(SettingsKeyTest, WritesCreateTheFileUnderTheConfigFolderAndKeepOtherValues) {
  isolated.writeSettings("# my notes\nWallpaperMood = \"calm\"\nNumCars = not a number\n");
  {
    SettingsKey key;
    ASSERT_TRUE(key.openForWrite("Skidplane"));
    EXPECT_TRUE(key.writeDword("NumCars", 500));
    EXPECT_TRUE(key.writeString("BGPath", "/home/me/Pictures/"));
    const std::uint8_t list[] = {'a', 0, 0};
    EXPECT_TRUE(key.writeMultiString("DataSelection", list, sizeof list));
    EXPECT_TRUE(key.commit());
  }
  std::string text = isolated.readSettings();
  EXPECT_NE(text.find("# my notes\nWallpaperMood = \"calm\"\nNumCars = not a number\n"), std::string::npos) << text;

  SettingsKey key;
  ASSERT_TRUE(key.openForRead("Skidplane"));
  EXPECT_EQ(key.readDword("NumCars", 5), 500);
  EXPECT_EQ(key.readString("WallpaperMood", ""), "calm");
  EXPECT_EQ(key.readString("BGPath", ""), "/home/me/Pictures/");
  EXPECT_EQ(key.readMultiString("DataSelection"), (std::vector<std::uint8_t>{'a', 0, 0}));
  // Written through a temporary file that was renamed: nothing else is left.
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator(isolated.config().path("config/Mirthwerk"))) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(SettingsKeyTest, ANewFileExplainsItsFormat) {
  SettingsKey key;
  ASSERT_TRUE(key.openForWrite("Skidplane"));
  ASSERT_TRUE(key.writeDword("NumCars", 9));
  ASSERT_TRUE(key.commit());
  std::string text = isolated.readSettings();
  EXPECT_EQ(text.front(), '#');
  EXPECT_NE(text.find("\nNumCars = 9\n"), std::string::npos);
}

TEST_F(SettingsKeyTest, StringsOfMoreThan259BytesWithTheirZeroGiveTheFallback) {
  std::string fits(258, 'a');
  std::string tooLong(259, 'b');
  {
    SettingsKey key;
    ASSERT_TRUE(key.openForWrite("Skidplane"));
    EXPECT_TRUE(key.writeString("Fits", fits));
    EXPECT_TRUE(key.writeString("TooLong", tooLong));
    EXPECT_TRUE(key.writeString("Zero", std::string("before\0after", 12)));
    ASSERT_TRUE(key.commit());
  }
  SettingsKey key;
  ASSERT_TRUE(key.openForRead("Skidplane"));
  EXPECT_EQ(key.readString("Fits", "default"), fits);
  EXPECT_EQ(key.readString("TooLong", "default"), "default");
  EXPECT_EQ(key.readString("Zero", "default"), "before");
}

TEST_F(SettingsKeyTest, AValueOfTheWrongKindGivesTheFallback) {
  isolated.writeSettings("NumCars = \"12\"\nBGPath = 12\nDataSelection = \"a.car\"\n");
  SettingsKey key;
  ASSERT_TRUE(key.openForRead("Skidplane"));
  EXPECT_EQ(key.readDword("NumCars", 5), 5);
  EXPECT_EQ(key.readString("BGPath", "/d/"), "/d/");
  EXPECT_TRUE(key.readMultiString("DataSelection").empty());
}

TEST_F(SettingsKeyTest, AChosenFileIsReadInsteadAndNeverWrittenWhenReadOnly) {
  std::string chosen = isolated.config().write("chosen.conf", "NumCars = 42\n");
  useSettingsFile(chosen, true);
  SettingsKey key;
  ASSERT_TRUE(key.openForRead("Skidplane"));
  EXPECT_EQ(key.readDword("NumCars", 5), 42);
  EXPECT_FALSE(key.openForWrite("Skidplane"));
  EXPECT_FALSE(key.writeDword("NumCars", 1));
  EXPECT_FALSE(key.commit());
  EXPECT_EQ(isolated.config().read("chosen.conf"), "NumCars = 42\n");

  useSettingsFile(chosen, false);
  ASSERT_TRUE(key.openForWrite("Skidplane"));
  EXPECT_TRUE(key.writeDword("NumCars", 1));
  ASSERT_TRUE(key.commit());
  EXPECT_EQ(isolated.config().read("chosen.conf"), "NumCars = 1\n");
}

TEST_F(SettingsKeyTest, WritesReachTheFileOnlyTogetherAndClearAwayKilledSavesLeftovers) {
  isolated.writeSettings("NumCars = 5\nNumSkids = 500\n");
  // A save killed long ago left its temporary file; the user's own files only look alike.
  const std::string folder = isolated.config().path("config/Mirthwerk/");
  const std::string killed =
      isolated.config().write("config/Mirthwerk/.skidplane-partial-Skidplane.conf.a1B2c3", "NumCars = 7\n");
  const timespec longAgo[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, killed.c_str(), longAgo, 0), 0);
  const std::vector<std::string> theUsers = {"Other.conf.a1B2c3", "Skidplane.conf.a1B2c3", "Skidplane.conf.backup",
                                             "Skidplane.conf.old001"};
  for (const std::string& name : theUsers) {
    const std::string path = isolated.config().write("config/Mirthwerk/" + name, "mine\n");
    ::utimensat(AT_FDCWD, path.c_str(), longAgo, 0);
  }
  for (int save = 0; save < 3; ++save) {
    SettingsKey key;
    ASSERT_TRUE(key.openForWrite("Skidplane"));
    EXPECT_TRUE(key.writeDword("NumCars", 9));
    EXPECT_TRUE(key.writeDword("NumSkids", 10 + save));
    EXPECT_EQ(isolated.readSettings(),
              save == 0 ? "NumCars = 5\nNumSkids = 500\n"
                        : "NumCars = 9\nNumSkids = " + std::to_string(9 + save) + "\n");  // nothing yet
    ASSERT_TRUE(key.commit());
  }
  EXPECT_EQ(isolated.readSettings(), "NumCars = 9\nNumSkids = 12\n");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = theUsers;
  expected.push_back("Skidplane.conf");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

TEST_F(SettingsKeyTest, SomethingThatCannotBeReadIsNeverOverwritten) {
  std::filesystem::create_directories(isolated.settingsFile() + "/inside");
  SettingsKey key;
  EXPECT_FALSE(key.openForRead("Skidplane"));
  EXPECT_FALSE(key.openForWrite("Skidplane"));
  EXPECT_TRUE(std::filesystem::is_directory(isolated.settingsFile() + "/inside"));
}

TEST(SettingsDefaultsTest, FoldersEndWithTheSeparator) {
  EXPECT_EQ(defaultPictureFolder(), "/usr/share/backgrounds/");
  std::string data = defaultDataFolder();
  ASSERT_FALSE(data.empty());
  EXPECT_EQ(data.back(), '/');
  EXPECT_TRUE(data.ends_with("/data/") || data.ends_with("/share/skidplane/")) << data;
}

}  // namespace
}  // namespace skid::platform
