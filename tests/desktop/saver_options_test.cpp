// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/skidplane/saver_options.h"

#include <gtest/gtest.h>

#include "settings/settings.h"

namespace skid {
namespace {

SaverOptions parsed(const std::vector<std::string>& arguments, const char* environment = nullptr) {
  SaverOptions options;
  std::string error;
  EXPECT_TRUE(parseSaverOptions(arguments, environment, options, error)) << error;
  return options;
}

std::string refusal(const std::vector<std::string>& arguments) {
  SaverOptions options;
  std::string error;
  EXPECT_FALSE(parseSaverOptions(arguments, nullptr, options, error));
  return error;
}

TEST(SaverOptions, ModesInEveryConvention) {
  struct Case {
    std::vector<std::string> arguments;
    const char* environment;
    SaverMode mode;
    unsigned long windowId;
  };
  const Case cases[] = {
      {{}, nullptr, SaverMode::Window, 0},
      {{"--window"}, nullptr, SaverMode::Window, 0},
      {{"-window"}, nullptr, SaverMode::Window, 0},
      {{"--root"}, nullptr, SaverMode::Root, 0},
      {{"-root"}, nullptr, SaverMode::Root, 0},
      {{"--window-id", "0x2a00007"}, nullptr, SaverMode::InWindow, 0x2a00007},
      {{"-window-id", "44040199"}, nullptr, SaverMode::InWindow, 44040199},
      {{"--window-id=0X1F"}, nullptr, SaverMode::InWindow, 0x1f},
      {{"/s"}, nullptr, SaverMode::FullScreen, 0},
      {{"-S"}, nullptr, SaverMode::FullScreen, 0},
      {{"--fullscreen"}, nullptr, SaverMode::FullScreen, 0},
      {{"/p", "1234"}, nullptr, SaverMode::InWindow, 1234},
      {{"/P:1234"}, nullptr, SaverMode::InWindow, 1234},
      {{"/c"}, nullptr, SaverMode::Configure, 0},
      {{"/c:5678"}, nullptr, SaverMode::Configure, 0},
      {{"--help"}, nullptr, SaverMode::Help, 0},
      {{"--version"}, "0x600001", SaverMode::Version, 0},
      // XScreenSaver passes --root and names its window in the environment.
      {{"--root"}, "0x600001", SaverMode::InWindow, 0x600001},
      {{}, "12", SaverMode::InWindow, 12},
      // An explicit window wins over the environment.
      {{"--window-id", "0x10"}, "0x600001", SaverMode::InWindow, 0x10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const SaverOptions options = parsed(c.arguments, c.environment);
    EXPECT_EQ(options.mode, c.mode);
    EXPECT_EQ(options.windowId, c.windowId);
  }
  EXPECT_TRUE(parsed({"--root"}, "0x600001").fromXScreenSaver);
  EXPECT_FALSE(parsed({"--window-id", "0x10"}, "0x600001").fromXScreenSaver);
}

TEST(SaverOptions, FrameOptionsAndRunSettings) {
  const SaverOptions options = parsed({"-fps", "-delay", "20000", "--cars", "12", "--skid-marks=2000", "--car-size",
                                       "30", "--background", "random", "--image-folder", "/pictures", "--no-sky",
                                       "--primary-only", "--seed", "7", "-install", "-visual", "default"});
  EXPECT_TRUE(options.showFps);
  EXPECT_EQ(options.delayMicroseconds, 20000);
  EXPECT_EQ(options.seed, 7u);

  Settings record;
  record.BGPath = "/old/";
  bool spansAllMonitors = true;
  applyRunSettings(options.run, record, spansAllMonitors);
  EXPECT_EQ(record.NumCars, 12);
  EXPECT_EQ(record.NumSkids, 2000);
  EXPECT_EQ(record.CarSize, 30);
  EXPECT_EQ(record.BGType, LoadRandomImage);
  EXPECT_EQ(record.BGPath, "/pictures/");
  EXPECT_FALSE(record.WantSky);
  // "PrimaryOnly" at 0 keeps the picture on the primary monitor.
  EXPECT_FALSE(spansAllMonitors);
}

TEST(SaverOptions, UnsetRunSettingsKeepTheStoredOnes) {
  Settings record;
  record.NumCars = 33;
  record.BGPath = "/kept/";
  bool spansAllMonitors = false;
  applyRunSettings(parsed({"--all-monitors"}).run, record, spansAllMonitors);
  EXPECT_EQ(record.NumCars, 33);
  EXPECT_EQ(record.BGPath, "/kept/");
  EXPECT_TRUE(spansAllMonitors);
}

TEST(SaverOptions, RefusesWhatMakesNoSense) {
  EXPECT_EQ(refusal({"--cars", "1"}), "--cars takes a number from 2 to 100");
  EXPECT_EQ(refusal({"--car-size", "91"}), "--car-size takes a number from 30 to 90");
  EXPECT_EQ(refusal({"--skid-marks", "ten"}), "--skid-marks takes a number from 10 to 2000");
  EXPECT_EQ(refusal({"--background", "sky"}), "--background takes grab, wallpaper or random");
  EXPECT_EQ(refusal({"--window-id", "0"}), "--window-id takes a window id, in hex (0x...) or decimal");
  EXPECT_EQ(refusal({"/p"}), "/p needs a value");
  EXPECT_EQ(refusal({"--fps=yes"}), "--fps takes no value");
  // Nothing past the longest delay wraps round or hangs the saver.
  for (const char* delay : {"-5", "1000001", "4294967296", "9223372036854775807", "18446744073709551616"})
    EXPECT_EQ(refusal({"--delay", delay}), "--delay takes microseconds from 0 to 1000000") << delay;
  EXPECT_EQ(parsed({"--delay", "1000000"}).delayMicroseconds, 1'000'000);
  EXPECT_EQ(refusal({"--colour"}), "unknown option --colour");

  SaverOptions options;
  std::string error;
  EXPECT_FALSE(parseSaverOptions({}, "not-a-window", options, error));
}

TEST(SaverOptions, ContradictionsNameBothSides) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  const Case cases[] = {
      {{"--add-to-xscreensaver", "--remove-from-xscreensaver"},
       "--add-to-xscreensaver and --remove-from-xscreensaver cannot go together"},
      {{"--add-to-xscreensaver", "-window"}, "--add-to-xscreensaver and --window cannot go together"},
      {{"--window", "--fullscreen"}, "--window and --fullscreen cannot go together"},
      {{"--fullscreen", "--window-id", "0x10"}, "--fullscreen and --window-id cannot go together"},
      {{"--x11", "--wayland"}, "--x11 and --wayland cannot go together"},
      {{"--root", "--window-id", "0x2a"}, "--root and --window-id cannot go together"},
      {{"-window-id", "7", "--root"}, "--window-id and --root cannot go together"},
      {{"/s", "--window"}, "/s and --window cannot go together"},
      {{"--window", "--lock"}, "--lock runs full screen and takes no other mode"},
      {{"--root", "--lock"}, "--lock runs full screen and takes no other mode"},
      // The word after a switch is its value, so it is the switch that is named.
      {{"--sky", "maybe"}, "--sky takes on or off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(refusal(c.arguments), c.error);
  }
  // The same choice twice is no contradiction; among the Windows switches the
  // last one counts, as that command line's own rule has it.
  EXPECT_EQ(parsed({"--window", "-window"}).mode, SaverMode::Window);
  EXPECT_EQ(parsed({"--wayland", "--wayland"}).displaySystem, DisplaySystem::Wayland);
  EXPECT_EQ(parsed({"/s", "/c"}).mode, SaverMode::Configure);
  EXPECT_EQ(parsed({"/c", "/p", "12"}).mode, SaverMode::InWindow);
  EXPECT_EQ(parsed({"--fullscreen", "/s", "--lock"}).mode, SaverMode::FullScreen);
  // Help and the version answer whatever else is on the line.
  EXPECT_EQ(parsed({"--window", "--help"}).mode, SaverMode::Help);
  EXPECT_EQ(parsed({"--version", "--root"}).mode, SaverMode::Version);
  EXPECT_EQ(parsed({"--sky", "--fps"}).run.sky, true);
}

TEST(SaverOptions, DisplaySystemFromEnvironmentUnlessForced) {
  struct Case {
    std::vector<std::string> arguments;
    const char* display;
    const char* waylandDisplay;
    DisplaySystem chosen;
  };
  const Case cases[] = {
      {{}, ":0", nullptr, DisplaySystem::X11},
      {{}, nullptr, "wayland-1", DisplaySystem::Wayland},
      {{}, "", "wayland-1", DisplaySystem::Wayland},
      // XWayland sessions set both: the X display is what XScreenSaver-era setups mean.
      {{}, ":0", "wayland-1", DisplaySystem::X11},
      {{}, nullptr, nullptr, DisplaySystem::X11},
      {{}, nullptr, "", DisplaySystem::X11},
      {{"--wayland"}, ":0", "wayland-1", DisplaySystem::Wayland},
      {{"-x11"}, nullptr, "wayland-1", DisplaySystem::X11},
      {{"--display", ":1"}, nullptr, "wayland-1", DisplaySystem::X11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseDisplaySystem(parsed(c.arguments), c.display, c.waylandDisplay), c.chosen)
        << (c.arguments.empty() ? "" : c.arguments.front()) << " DISPLAY=" << (c.display ? c.display : "(unset)")
        << " WAYLAND_DISPLAY=" << (c.waylandDisplay ? c.waylandDisplay : "(unset)");
  }
}

}  // namespace
}  // namespace skid

namespace skid {
namespace {

TEST(SaverOptions, LockingOptions) {
  const SaverOptions lock = parsed({"--lock"});
  EXPECT_EQ(lock.mode, SaverMode::FullScreen);
  EXPECT_TRUE(lock.lock);
  EXPECT_TRUE(lock.locks());
  EXPECT_FALSE(lock.lockShowsScreen);

  const SaverOptions after = parsed({"--fullscreen", "--lock-after", "120", "--lock-shows-screen"});
  EXPECT_EQ(after.mode, SaverMode::FullScreen);
  EXPECT_FALSE(after.lock);
  EXPECT_EQ(after.lockAfterSeconds, 120);
  EXPECT_TRUE(after.lockShowsScreen);
  EXPECT_EQ(parsed({"/s", "--lock-after=0"}).lockAfterSeconds, 0);
  EXPECT_FALSE(parsed({"/s"}).locks());

  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  const Case refused[] = {
      {{"--lock-after", "60"}, "--lock-after needs --fullscreen"},
      {{"--window", "--lock-after", "60"}, "--lock-after needs --fullscreen"},
      {{"/s", "--lock-after", "-1"}, "--lock-after takes seconds, from 0 to a year"},
      {{"/s", "--lock-after", "1e3"}, "--lock-after takes seconds, from 0 to a year"},
      {{"/s", "--lock-after", "99999999999999999999"}, "--lock-after takes seconds, from 0 to a year"},
      {{"/s", "--lock-after"}, "--lock-after needs a value"},
      {{"--lock", "--window"}, "--lock runs full screen and takes no other mode"},
      {{"--lock", "/s", "--lock-after", "5"}, "--lock locks at once; --lock-after goes with --fullscreen"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(refusal(c.arguments), c.error);
  }
}

TEST(SaverOptions, StartWhenIdleSecondsAreOptional) {
  const SaverOptions stored = parsed({"--start-when-idle"});
  EXPECT_EQ(stored.mode, SaverMode::StartWhenIdle);
  EXPECT_FALSE(stored.idleStartSeconds.has_value());
  EXPECT_EQ(parsed({"--start-when-idle", "300"}).idleStartSeconds, 300);
  EXPECT_EQ(parsed({"--start-when-idle=86400"}).idleStartSeconds, 86400);
  // The environment XScreenSaver sets names no mode of the starter's.
  EXPECT_EQ(parsed({"--start-when-idle"}, "0x400001").mode, SaverMode::StartWhenIdle);

  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  const Case refused[] = {
      {{"--start-when-idle", "0"}, "--start-when-idle takes seconds, from 1 to a day"},
      {{"--start-when-idle", "86401"}, "--start-when-idle takes seconds, from 1 to a day"},
      {{"--start-when-idle", "5m"}, "--start-when-idle takes seconds, from 1 to a day"},
      {{"--start-when-idle=-5"}, "--start-when-idle takes seconds, from 1 to a day"},
      {{"--start-when-idle", "60", "--fps"},
       "--start-when-idle takes no other options: the saver it starts uses the stored settings"},
      {{"--cars", "9", "--start-when-idle"},
       "--start-when-idle takes no other options: the saver it starts uses the stored settings"},
      {{"--start-when-idle", "/s"}, "--start-when-idle and /s cannot go together"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(refusal(c.arguments), c.error);
  }
}

}  // namespace
}  // namespace skid
