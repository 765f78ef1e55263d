// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include "formats/car_catalogue.h"
#include "platform/seam/files.h"
#include "platform/seam/settings_key.h"
#include "support/isolated_settings.h"

namespace skid {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  Settings load() {
    Settings record;
    record.NumCars = -99;  // proves every field is filled
    spansAllMonitors = false;
    loadSettings(record, spansAllMonitors);
    return record;
  }
  static std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

  skid::testing::IsolatedSettings isolated;
  skid::testing::TempFolder pictures;
  bool spansAllMonitors = false;
};

TEST_F(SettingsStoreTest, NoFileAtAllGivesEveryDefault) {
  Settings record = load();
  EXPECT_EQ(record.NumCars, 5);
  EXPECT_EQ(record.NumSkids, 500);
  EXPECT_EQ(record.CarSize, 50);
  EXPECT_TRUE(record.TileBG);
  EXPECT_TRUE(record.WantSky);
  EXPECT_EQ(record.BGType, GrabCurrentScreen);
  EXPECT_TRUE(spansAllMonitors);
  EXPECT_EQ(record.BGPath, "/usr/share/backgrounds/");
  EXPECT_EQ(record.dataPath, platform::defaultDataFolder());
  EXPECT_TRUE(record.DataSelection.empty());
  EXPECT_FALSE(record.LockShowsScreen);
}

TEST_F(SettingsStoreTest, ACorruptFileGivesTheDefaultsOfWhatItCannotSay) {
  std::string garbage = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe NumCars\n==\n\"\\\n";
  isolated.writeSettings(garbage + "\nCarSize = 70\n" + std::string(5000, '\0'));
  Settings record = load();
  EXPECT_EQ(record.NumCars, 5);
  EXPECT_EQ(record.CarSize, 70);
  EXPECT_EQ(record.BGPath, "/usr/share/backgrounds/");
}

TEST_F(SettingsStoreTest, NumbersOutsideTheDialogsRangesLoadAsStoredButAnUnknownBackground) {
  const std::int32_t stored[] = {500, 0, -3, 2000000000};
  for (std::int32_t value : stored) {
    isolated.writeSettings("NumCars = " + std::to_string(value) + "\nNumSkids = " + std::to_string(value) +
                           "\nCarSize = " + std::to_string(value) +
                           "\nBGType = 7\nWantSky = 0\nTileBG = 2\n"
                           "PrimaryOnly = 0\n");
    Settings record = load();
    EXPECT_EQ(record.NumCars, value);
    EXPECT_EQ(record.NumSkids, value);
    EXPECT_EQ(record.CarSize, value);
    EXPECT_EQ(record.BGType, GrabCurrentScreen);  // a kind the saver does not know is the default
    EXPECT_FALSE(record.WantSky);
    EXPECT_TRUE(record.TileBG);  // any nonzero number is true
    EXPECT_FALSE(spansAllMonitors);
  }
}

TEST_F(SettingsStoreTest, FoldersGetTheirMissingFinalSeparator) {
  struct Case {
    const char* stored;
    const char* loaded;
  } cases[] = {{"/opt/skid", "/opt/skid/"}, {"/opt/skid/", "/opt/skid/"}, {"", "/"}};
  for (const Case& c : cases) {
    isolated.writeSettings(std::string("dataPath = \"") + c.stored + "\"\nBGPath = \"" + c.stored + "\"\n");
    Settings record = load();
    EXPECT_EQ(record.dataPath, c.loaded);
    EXPECT_EQ(record.BGPath, c.loaded);
  }
}

TEST_F(SettingsStoreTest, APathOfMoreThan258CharactersGivesTheDefault) {
  std::string longest = "/" + std::string(256, 'p') + "/";  // 258 characters and the zero
  isolated.writeSettings("BGPath = \"" + longest + "\"\ndataPath = \"" + longest + "x\"\n");
  Settings record = load();
  EXPECT_EQ(record.BGPath, longest);
  EXPECT_EQ(record.dataPath, platform::defaultDataFolder());
}

// What a run makes of a folder without pictures is the ground's choice: the
// stored choice loads as it is, so the dialog never saves a fall-back, and the
// current directory stays where the program was started.
TEST_F(SettingsStoreTest, ARandomBackgroundLoadsAsStoredAndTheCurrentDirectoryStays) {
  const std::string before = platform::currentDirectory();
  pictures.write("holiday.tif");
  for (const std::string& folder : {pictures.folder(), pictures.path("gone") + "/"}) {
    isolated.writeSettings("BGType = 2\nBGPath = \"" + folder + "\"\n");
    Settings record = load();
    EXPECT_EQ(record.BGType, LoadRandomImage) << folder;
    EXPECT_EQ(record.BGPath, folder);
    EXPECT_EQ(platform::currentDirectory(), before) << folder;
  }
}

CarCatalogue catalogueOf(std::initializer_list<const char*> names) {
  CarCatalogue catalogue;
  for (const char* name : names) {
    catalogue.entries.emplace_back();
    catalogue.entries.back().fileName = name;
  }
  return catalogue;
}

TEST_F(SettingsStoreTest, SavingWritesTheDialogsValuesAndKeepsTheRest) {
  isolated.writeSettings("dataPath = \"/my/data/\"\nMood = \"calm\"\nDataSelection = multi \"old.car\\0\\0\"\n");
  Settings record;
  record.NumCars = 100;
  record.NumSkids = 10;
  record.CarSize = 90;
  record.WantSky = false;
  record.TileBG = false;
  record.BGType = UseMyWallpaper;
  record.BGPath = "/home/me/with \"quotes\"/";
  record.dataPath = "/somewhere/else/";
  ASSERT_TRUE(saveSettings(record, false, catalogueOf({"a.car", "b.car"}), {1}));

  Settings loaded = load();
  EXPECT_EQ(loaded.NumCars, 100);
  EXPECT_EQ(loaded.NumSkids, 10);
  EXPECT_EQ(loaded.CarSize, 90);
  EXPECT_FALSE(loaded.WantSky);
  EXPECT_FALSE(loaded.TileBG);
  EXPECT_EQ(loaded.BGType, UseMyWallpaper);
  EXPECT_EQ(loaded.BGPath, record.BGPath);
  EXPECT_FALSE(spansAllMonitors);
  EXPECT_EQ(loaded.dataPath, "/my/data/");  // never written by the program
  EXPECT_EQ(loaded.DataSelection, bytes(std::string_view("a.car\0\0", 7)));
  EXPECT_NE(isolated.readSettings().find("Mood = \"calm\"\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, TheCarSelectionStoresTheUnselectedFileNames) {
  const CarCatalogue catalogue = catalogueOf({"a.car", "Truck.car", "z.car"});
  struct Case {
    std::vector<std::int32_t> selected;
    std::string_view stored;
  } cases[] = {
      {{0, 1, 2}, std::string_view("\0", 1)},
      {{}, std::string_view("a.car\0Truck.car\0z.car\0\0", 23)},
      {{1}, std::string_view("a.car\0z.car\0\0", 13)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(saveSettings(Settings{}, true, catalogue, c.selected));
    EXPECT_EQ(load().DataSelection, bytes(c.stored));
  }
}

TEST_F(SettingsStoreTest, NothingIsSavedToAReadOnlySettingsFile) {
  std::string chosen = isolated.config().write("render.conf", "NumCars = 3\n");
  platform::useSettingsFile(chosen, true);
  EXPECT_EQ(load().NumCars, 3);
  EXPECT_FALSE(saveSettings(Settings{}, true, CarCatalogue{}, {}));
  EXPECT_EQ(isolated.config().read("render.conf"), "NumCars = 3\n");
}

// Only the settings file holds them (the dialogs keep their layout), so a save
// from the dialog must leave them as the user wrote them.
TEST_F(SettingsStoreTest, TheLocksSettingsAreReadAndSurviveTheDialog) {
  EXPECT_EQ(load().LockCheckSeconds, 30);
  isolated.writeSettings("LockShowsScreen = 1\nLockCheckSeconds = 90\n");
  EXPECT_TRUE(load().LockShowsScreen);
  EXPECT_EQ(load().LockCheckSeconds, 90);
  ASSERT_TRUE(saveSettings(load(), true, catalogueOf({"a.car"}), {0}));
  EXPECT_TRUE(load().LockShowsScreen);
  EXPECT_EQ(load().LockCheckSeconds, 90);
  isolated.writeSettings("LockShowsScreen = 0\n");
  EXPECT_FALSE(load().LockShowsScreen);
}

}  // namespace
}  // namespace skid
