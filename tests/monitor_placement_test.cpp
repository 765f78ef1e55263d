// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/monitor_placement.h"

#include <gtest/gtest.h>

#include "host/saver_host.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "support/isolated_settings.h"
#include "support/message_recorder.h"
#include "support/monitors_only_windows.h"

namespace skid {
namespace {

using platform::Area;
using platform::Edges;
using platform::MonitorInfo;

// A desktop of monitors in screen coordinates (the primary one at the origin) with
// the saver window covering the whole virtual screen, as the saver library makes it.
class FakeDesktop final : public testing::MonitorsOnlyWindows {
 public:
  FakeDesktop(std::vector<MonitorInfo> monitors, Area virtualScreen)
      : monitors_(std::move(monitors)), virtual_(virtualScreen) {}

  bool windowed() const override { return false; }
  Area saverClientRect() override { return {0, 0, virtual_.width, virtual_.height}; }
  void primaryScreenSize(std::int32_t& width, std::int32_t& height) override {
    width = 1280;
    height = 1024;
  }
  std::vector<MonitorInfo> monitors() override { return monitors_; }
  Area virtualScreen() override { return virtual_; }
  bool screenToClient(std::int32_t& x, std::int32_t& y) override {
    if (!conversionWorks) return false;
    x -= virtual_.x;
    y -= virtual_.y;
    return true;
  }

  bool conversionWorks = true;

 private:
  std::vector<MonitorInfo> monitors_;
  Area virtual_;
};

MonitorInfo primary(Edges edges) { return {edges, edges, platform::kPrimaryMonitor}; }
MonitorInfo secondary(Edges edges) { return {edges, edges, 0}; }

void expectArea(const Area& actual, Area expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
}

struct Layout {
  const char* name;
  std::vector<MonitorInfo> monitors;
  Area virtualScreen;
  Area primaryOnly;  // inside the saver window
  Area spanned;
};

TEST(MonitorPlacement, PrimaryMonitorAndSpanForEachLayout) {
  const std::vector<Layout> layouts = {
      {"single monitor", {primary({0, 0, 1280, 1024})}, {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {0, 0, 1280, 1024}},
      {"second monitor left of the primary",
       {secondary({-1280, 0, 0, 1024}), primary({0, 0, 1280, 1024})},
       {-1280, 0, 2560, 1024},
       {1280, 0, 1280, 1024},
       {0, 0, 2560, 1024}},
      {"second monitor right of the primary",
       {primary({0, 0, 1280, 1024}), secondary({1280, 0, 2560, 1024})},
       {0, 0, 2560, 1024},
       {0, 0, 1280, 1024},
       {0, 0, 2560, 1024}},
      {"second monitor above the primary",
       {secondary({0, -1024, 1280, 0}), primary({0, 0, 1280, 1024})},
       {0, -1024, 1280, 2048},
       {0, 1024, 1280, 1024},
       {0, 0, 1280, 2048}},
      // In real pixels, as a per-monitor aware saver sees them: a 3840 x 2160
      // primary at 200 % and a 1920 x 1080 monitor at 100 %, bottoms lined up.
      {"monitors of different scales",
       {secondary({-1920, 1080, 0, 2160}), primary({0, 0, 3840, 2160})},
       {-1920, 0, 5760, 2160},
       {1920, 0, 3840, 2160},
       {0, 0, 5760, 2160}},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    FakeDesktop desktop(layout.monitors, layout.virtualScreen);
    expectArea(placeOnPrimaryMonitor(desktop), layout.primaryOnly);
    expectArea(spanVirtualScreen(desktop), layout.spanned);
  }
}

TEST(MonitorPlacement, WithoutAPrimaryMonitorTheWindowCoversThePrimaryScreenSize) {
  FakeDesktop desktop({secondary({-1280, 0, 0, 1024})}, {-1280, 0, 2560, 1024});
  expectArea(placeOnPrimaryMonitor(desktop), {0, 0, 1280, 1024});
}

TEST(MonitorPlacement, AMonitorWithMoreFlagsThanPrimaryDoesNotCount) {
  FakeDesktop desktop({{{-1280, 0, 0, 1024}, {}, platform::kPrimaryMonitor | 2}, primary({0, 0, 1280, 1024})},
                      {-1280, 0, 2560, 1024});
  expectArea(placeOnPrimaryMonitor(desktop), {1280, 0, 1280, 1024});
}

// Where no monitor sits at the origin a compositor's first output stands in as
// the primary one: the window takes its size, not its far corner.
TEST(MonitorPlacement, APrimaryMonitorAwayFromTheOriginKeepsItsOwnSize) {
  FakeDesktop desktop({secondary({0, 0, 1280, 1024}), primary({1280, 0, 2304, 768})}, {0, 0, 2304, 1024});
  expectArea(placeOnPrimaryMonitor(desktop), {1280, 0, 1024, 768});
}

TEST(MonitorPlacement, AFailedConversionKeepsScreenCoordinates) {
  FakeDesktop desktop({secondary({-1280, 0, 0, 1024}), primary({0, 0, 1280, 1024})}, {-1280, 0, 2560, 1024});
  desktop.conversionWorks = false;
  expectArea(placeOnPrimaryMonitor(desktop), {0, 0, 1280, 1024});
  expectArea(spanVirtualScreen(desktop), {-1280, 0, 2560, 1024});
}

// The host's use of the placement: a monitor left of the primary one, in a saver
// window over both or in a preview window; the OpenGL window is an offscreen one.
class PlacedWindows final : public platform::SaverWindowSystem {
 public:
  explicit PlacedWindows(bool preview) : preview_(preview) {}

  bool windowed() const override { return preview_; }
  Area saverClientRect() override { return preview_ ? Area{0, 0, 152, 112} : Area{0, 0, 640, 240}; }
  void primaryScreenSize(std::int32_t& width, std::int32_t& height) override {
    width = 320;
    height = 240;
  }
  std::vector<MonitorInfo> monitors() override {
    return {MonitorInfo{{-320, 0, 0, 240}, {}, 0}, MonitorInfo{{0, 0, 320, 240}, {}, platform::kPrimaryMonitor}};
  }
  Area virtualScreen() override { return {-320, 0, 640, 240}; }
  bool screenToClient(std::int32_t& x, std::int32_t&) override {
    x += 320;
    return true;
  }
  bool createGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override {
    placements.push_back({x, y, width, height});
    return resize(width, height);
  }
  void moveGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override {
    placements.push_back({x, y, width, height});
    resize(width, height);
  }
  Area glClientRect() override { return gl_->glClientRect(); }
  void swapBuffers() override { gl_->swapBuffers(); }
  void destroyGlWindow() override { gl_->destroyGlWindow(); }
  platform::ScreenSource& screen() override { return blank_; }
  platform::TimeSource& timeSource() override { return clock_; }

  std::vector<Area> placements;  // where the OpenGL window was put, in order

 private:
  class Blank final : public platform::ScreenSource {
   public:
    bool screenSize(int&, int&) override { return false; }
    bool grab(int, int, std::vector<std::uint8_t>&) override { return false; }
  };
  bool resize(std::int32_t width, std::int32_t height) {
    gl_ = std::make_unique<platform::OffscreenSaverWindow>(width, height, blank_);
    return gl_->createGlWindow(0, 0, width, height);
  }

  bool preview_;
  Blank blank_;
  platform::VirtualTimeSource clock_;
  std::unique_ptr<platform::OffscreenSaverWindow> gl_;
};

struct HostPlacement {
  const char* name;
  bool preview;
  const char* stored;
  std::vector<Area> placements;
};

TEST(MonitorPlacement, TheHostPlacesAndSpansTheOpenGlWindow) {
  const HostPlacement cases[] = {
      {"spanning", false, "PrimaryOnly = 1\n", {{320, 0, 320, 240}, {0, 0, 640, 240}}},
      {"primary monitor only", false, "PrimaryOnly = 0\n", {{320, 0, 320, 240}}},
      {"preview", true, "PrimaryOnly = 1\n", {{0, 0, 152, 112}}},
  };
  for (const HostPlacement& c : cases) {
    SCOPED_TRACE(c.name);
    testing::IsolatedSettings isolated;
    testing::TempFolder noData;
    isolated.writeSettings(std::string(c.stored) + "WantSky = 0\ndataPath = \"" + noData.folder() + "\"\n");
    testing::MessageRecorder messages;  // no car packs here
    PlacedWindows windows(c.preview);
    SaverHost host(windows);
    // Placed before the world is made, which these missing packs then end.
    ASSERT_EQ(host.create({}), StartResult::DataUnusable);
    ASSERT_EQ(windows.placements.size(), c.placements.size());
    for (std::size_t i = 0; i < c.placements.size(); ++i) expectArea(windows.placements[i], c.placements[i]);
    expectArea(host.glRect(), {0, 0, c.placements.back().width, c.placements.back().height});
    host.destroy();
  }
}

}  // namespace
}  // namespace skid
