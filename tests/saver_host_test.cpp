// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/saver_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/process_state.h"
#include "platform/seam/messages.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "settings/settings.h"
#include "support/bmp_file.h"
#include "support/isolated_settings.h"
#include "support/message_recorder.h"
#include "support/temp_folder.h"

namespace skid {
namespace {

class BlankScreen final : public platform::ScreenSource {
 public:
  bool screenSize(int&, int&) override { return false; }
  bool grab(int, int, std::vector<std::uint8_t>&) override { return false; }
};

// A system whose OpenGL window cannot be made, as on a display without a
// fitting visual.
class NoGlWindows final : public platform::SaverWindowSystem {
 public:
  bool windowed() const override { return false; }
  platform::Area saverClientRect() override { return kWhole; }
  void primaryScreenSize(std::int32_t& width, std::int32_t& height) override {
    width = kWhole.width;
    height = kWhole.height;
  }
  std::vector<platform::MonitorInfo> monitors() override {
    const platform::Edges edges{0, 0, kWhole.width, kWhole.height};
    return {platform::MonitorInfo{edges, edges, platform::kPrimaryMonitor}};
  }
  platform::Area virtualScreen() override { return kWhole; }
  bool screenToClient(std::int32_t&, std::int32_t&) override { return true; }
  bool createGlWindow(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
    return platform::windowCreationFailed(UserMessage::CantSetPixelFormat);
  }
  void moveGlWindow(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  platform::Area glClientRect() override { return {}; }
  void swapBuffers() override {}
  void destroyGlWindow() override {}
  platform::ScreenSource& screen() override { return screen_; }
  platform::TimeSource& timeSource() override { return clock_; }

 private:
  static constexpr platform::Area kWhole{0, 0, 64, 48};
  BlankScreen screen_;
  platform::VirtualTimeSource clock_;
};

struct HostRun {
  testing::IsolatedSettings isolated;
  BlankScreen screen;
  platform::OffscreenSaverWindow window{64, 48, screen};
  SaverHost host{window};
  explicit HostRun(bool showFrameRate = false) {
    processState().quit.clear();
    SaverHost::Options options;
    options.seed = 1234;
    options.showFrameRate = showFrameRate;
    EXPECT_EQ(host.create(options), StartResult::Running);
  }
};

TEST(SaverHost, FirstFrameAdvancesOneSecondThenFramesFollowTheClampedClock) {
  HostRun run;
  ASSERT_NE(run.host.scene(), nullptr);
  EXPECT_DOUBLE_EQ(run.host.scene()->totalTime, 1.0);  // drawn during creation
  run.window.clock().advance(0.02);
  run.host.frame();
  run.window.clock().advance(0.02);
  run.host.frame();
  EXPECT_NEAR(run.host.scene()->totalTime, 1.04, 1e-12);
  run.window.clock().advance(0.5);
  run.host.frame();
  EXPECT_DOUBLE_EQ(run.host.scene()->frameTime, 0.1);
}

// An environment variable set for one test, and put back after it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SaverHost, GrabFailureFallsBackToTheWallpaperInMemory) {
  // A wallpaper whose file is there, whatever desktop the machine has: sway's,
  // in a home folder of the test's.
  testing::TempFolder home;
  const std::string picture = home.write("wall.bmp", testing::bmpBytes(8, 8, testing::Rgb{40, 80, 120}));
  home.write(".sway/config", "output * bg " + picture + " fill\n");
  const ScopedVariable homeVariable("HOME", home.path(""));
  const ScopedVariable desktop("XDG_CURRENT_DESKTOP", "sway");
  HostRun run;
  EXPECT_EQ(run.host.settings().BGType, UseMyWallpaper);
  EXPECT_EQ(run.host.glRect().width, 64);
  EXPECT_EQ(run.host.glRect().height, 48);
}

TEST(SaverHost, SeedsTheSharedGeneratorAndLeavesTheQuitToTheLoop) {
  HostRun run;
  RandomGenerator expected;
  expected.seed(1234);
  // The fleet of five draws each car's type (among all entries, then among the
  // selected ones) and paint job; the first frame draws nothing: no car moves
  // before the ground exists and the camera keeps still for 15 s.
  for (int draw = 0; draw < 5 * 3; ++draw) expected.next();
  EXPECT_EQ(processState().random.state(), expected.state());
  run.host.destroy();
  EXPECT_EQ(run.host.scene(), nullptr);
  EXPECT_FALSE(processState().quit.posted());
}

// A start that fails reaches its caller as the result, after the user was told
// why; the quit request stays for what ends a running loop.
TEST(SaverHost, AFailedStartIsTheResultWithItsMessageAndNoQuit) {
  struct Case {
    const char* what;
    bool glWindow;
    bool withCarPacks;
    StartResult result;
    testing::ShownMessage shown;
    int exitCode;
  } cases[] = {
      // The folder looked in follows the text.
      {"no car packs",
       true,
       false,
       StartResult::DataUnusable,
       {"No Data Files Found!\n\nLooked for car packs (*.car) in ", "Error!"},
       0},
      {"no OpenGL window",
       false,
       true,
       StartResult::NoWindow,
       {"Sorry dude. Can't set the pixel format.", "Error Creating Window"},
       1},
  };
  for (const Case& c : cases) {
    testing::IsolatedSettings isolated;
    testing::TempFolder noData;
    if (!c.withCarPacks) isolated.writeSettings("dataPath = \"" + noData.folder() + "\"\n");
    testing::MessageRecorder messages;
    BlankScreen screen;
    platform::OffscreenSaverWindow offscreen{64, 48, screen};
    NoGlWindows noGl;
    SaverHost host{c.glWindow ? static_cast<platform::SaverWindowSystem&>(offscreen) : noGl};
    const StartResult result = host.create({});
    EXPECT_EQ(result, c.result) << c.what;
    testing::ShownMessage shown = c.shown;
    if (!c.withCarPacks) shown.text += noData.folder();
    EXPECT_EQ(messages.only(), shown) << c.what;
    EXPECT_EQ(exitCodeOf(result), c.exitCode) << c.what;
    EXPECT_FALSE(processState().quit.posted()) << c.what;
    host.destroy();
    EXPECT_FALSE(processState().quit.posted()) << c.what;
  }
}

// A locked session must still show its prompt when the data is unusable: the
// frames go on, black, with what is drawn over them.
TEST(SaverHost, WithoutItsSceneTheFramesAreBlackWithWhatIsDrawnOver) {
  testing::IsolatedSettings isolated;
  testing::TempFolder noData;
  isolated.writeSettings("dataPath = \"" + noData.folder() + "\"\n");
  testing::MessageRecorder messages;
  BlankScreen screen;
  platform::OffscreenSaverWindow window{64, 48, screen};
  SaverHost host{window};
  int drawnOver = 0;
  SaverHost::Options options;
  options.drawOver = [&drawnOver] { ++drawnOver; };
  ASSERT_EQ(host.create(options), StartResult::DataUnusable);
  EXPECT_EQ(host.scene(), nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    window.clock().advance(0.02);
    host.frame();
  }
  EXPECT_EQ(drawnOver, 3);
  const std::vector<std::uint8_t> pixels = window.context()->pixels();
  for (std::size_t at = 0; at < pixels.size(); at += 4)
    ASSERT_TRUE(pixels[at] == 0 && pixels[at + 1] == 0 && pixels[at + 2] == 0) << at / 4;
  host.resize();
  host.destroy();
}

// The last of 60 frames at 50 Hz, bottom row first.
std::vector<std::uint8_t> lastFrame(bool showFrameRate) {
  HostRun run(showFrameRate);
  for (int frame = 0; frame < 60; ++frame) {
    run.window.clock().advance(0.02);
    run.host.frame();
  }
  return run.window.context()->pixels();
}

TEST(SaverHost, TheFrameRateIsWrittenInYellowInTheLowerLeftCornerOnly) {
  const std::vector<std::uint8_t> plain = lastFrame(false);
  const std::vector<std::uint8_t> withRate = lastFrame(true);
  ASSERT_EQ(plain.size(), withRate.size());
  int yellow = 0;
  for (std::size_t at = 0; at < plain.size(); at += 4) {
    if (std::equal(&plain[at], &plain[at + 3], &withRate[at])) continue;
    const int x = static_cast<int>(at / 4 % 64);
    const int y = static_cast<int>(at / 4 / 64);  // from the bottom
    ASSERT_TRUE(x >= 10 && y >= 10 && y < 23) << x << ", " << y;
    const bool isYellow = withRate[at] == 255 && withRate[at + 1] == 255 && withRate[at + 2] == 0;
    ASSERT_TRUE(isYellow) << x << ", " << y;
    ++yellow;
  }
  EXPECT_GE(yellow, 100);  // "FPS: 50.0", or about
}

}  // namespace
}  // namespace skid
