// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/saver_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/process_state.h"
#include "platform/seam/messages.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "settings/settings.h"
#include "support/isolated_settings.h"

namespace skid {
namespace {

class BlankScreen final : public platform::ScreenSource {
 public:
  bool screenSize(int&, int&) override { return false; }
  bool grab(int, int, std::vector<std::uint8_t>&) override { return false; }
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
    EXPECT_TRUE(host.create(options));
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
  EXPECT_DOUBLE_EQ(run.host.frameDelta(), 0.1);
  EXPECT_DOUBLE_EQ(run.host.scene()->frameTime, 0.1);
}

TEST(SaverHost, GrabFailureFallsBackToTheWallpaperInMemory) {
  HostRun run;
  EXPECT_EQ(run.host.settings().BGType, UseMyWallpaper);
  EXPECT_EQ(run.host.glRect().width, 64);
  EXPECT_EQ(run.host.glRect().height, 48);
}

TEST(SaverHost, SeedsTheSharedGeneratorAndQuitsOnDestroy) {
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
  EXPECT_TRUE(processState().quit.posted());
  processState().quit.clear();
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
