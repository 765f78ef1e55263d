// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/run_settings.h"

#include <gtest/gtest.h>

#include "settings/settings.h"

namespace skid {
namespace {

struct Parsed {
  RunSettings run;
  std::string error;
  std::vector<std::string> others;  // what is not a run setting, in order
};

// A command line of run settings as each program reads it.
Parsed parse(const std::vector<std::string>& arguments) {
  Parsed parsed;
  OptionWalk walk(arguments);
  while (!walk.finished()) {
    auto [name, attached] = splitAttachedValue(walk.take());
    const RunSettingRead read = readRunSetting(name, attached, walk, parsed.run, parsed.error);
    if (read == RunSettingRead::Refused) break;
    if (read == RunSettingRead::NotARunSetting) parsed.others.push_back(name);
  }
  return parsed;
}

// The saver's own tests lay the other settings over the stored ones.
TEST(RunSettings, DataFolderAndTilingLaidOverTheStoredOnes) {
  const Parsed parsed = parse({"--data", "/cars", "--tile", "off"});
  ASSERT_EQ(parsed.error, "");
  Settings record;
  record.TileBG = true;
  bool spansAllMonitors = true;
  applyRunSettings(parsed.run, record, spansAllMonitors);
  EXPECT_EQ(record.dataPath, "/cars/");
  EXPECT_FALSE(record.TileBG);
  EXPECT_EQ(record.NumCars, kCarCountRange.usual);
  EXPECT_TRUE(spansAllMonitors);
}

// Scripts written for either program keep working with both.
TEST(RunSettings, OlderSpellingsReadAsTheNamesOfToday) {
  const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
      {{"--skids", "50"}, {"--skid-marks", "50"}},
      {{"--bg-path", "/p"}, {"--image-folder", "/p/"}},
      {{"--sky", "off"}, {"--no-sky"}},
      {{"--sky", "on"}, {"--sky"}},
      {{"--tile=off"}, {"--no-tile"}},
      {{"--background", "2"}, {"--background", "random"}},
      {{"--background", "WALLPAPER"}, {"--background", "wallpaper"}},
  };
  for (const auto& [older, today] : cases) {
    SCOPED_TRACE(::testing::PrintToString(older));
    const Parsed before = parse(older);
    EXPECT_EQ(before.error, "");
    EXPECT_TRUE(before.others.empty());
    EXPECT_TRUE(before.run == parse(today).run);
  }
}

// A switch takes "on" or "off" after it only: the next option stays an option.
TEST(RunSettings, SwitchLeavesTheNextOptionAlone) {
  const Parsed parsed = parse({"--sky", "--cars", "3", "--tile", "--frames", "4", "--all-monitors", "off"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.run.sky, true);
  EXPECT_EQ(parsed.run.cars, 3);
  EXPECT_EQ(parsed.run.tile, true);
  EXPECT_EQ(parsed.run.allMonitors, false);
  EXPECT_EQ(parsed.others, (std::vector<std::string>{"--frames", "4"}));
}

TEST(RunSettings, RefusesWhatIsOutsideTheRanges) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--cars", "1"}, "--cars takes a number from 2 to 100"},
      {{"--cars", "101"}, "--cars takes a number from 2 to 100"},
      {{"--cars", "99999999999"}, "--cars takes a number from 2 to 100"},
      {{"--cars="}, "--cars takes a number from 2 to 100"},
      {{"--skids", "9"}, "--skids takes a number from 10 to 2000"},
      {{"--skid-marks", "ten"}, "--skid-marks takes a number from 10 to 2000"},
      {{"--car-size", "91"}, "--car-size takes a number from 30 to 90"},
      {{"--car-size", "50x"}, "--car-size takes a number from 30 to 90"},
      {{"--background", "sky"}, "--background takes grab, wallpaper or random"},
      {{"--background", "3"}, "--background takes grab, wallpaper or random"},
      {{"--cars"}, "--cars needs a value"},
      {{"--image-folder"}, "--image-folder needs a value"},
      {{"--no-sky=yes"}, "--no-sky takes no value"},
      {{"--sky=maybe"}, "--sky takes on or off"},
  };
  for (const auto& [arguments, error] : cases) EXPECT_EQ(parse(arguments).error, error) << arguments.front();
}

}  // namespace
}  // namespace skid
