#include "host/monitor_placement.h"

#include <gtest/gtest.h>

#include "host/saver_host.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "support/isolated_settings.h"
#include "support/message_recorder.h"

namespace skid {
namespace {

using platform::MonitorInfo;
using platform::Rect;

// A desktop of monitors in screen coordinates (the primary one at the origin) with
// the saver window covering the whole virtual screen, as the saver library makes it.
class FakeDesktop final : public platform::SaverWindowSystem {
 public:
  FakeDesktop(std::vector<MonitorInfo> monitors, Rect virtualScreen)
      : monitors_(std::move(monitors)), virtual_(virtualScreen) {}

  bool preview() const override { return false; }
  Rect saverClientRect() override { return {0, 0, virtual_.right, virtual_.bottom}; }
  void primaryScreenSize(std::int32_t& width, std::int32_t& height) override {
    width = 1280;
    height = 1024;
  }
  std::vector<MonitorInfo> monitors() override { return monitors_; }
  Rect virtualScreen() override { return virtual_; }
  bool screenToClient(std::int32_t& x, std::int32_t& y) override {
    if (!conversionWorks) return false;
    x -= virtual_.left;
    y -= virtual_.top;
    return true;
  }

  bool createGlWindow(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { return false; }
  void moveGlWindow(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  Rect glClientRect() override { return {}; }
  void swapBuffers() override {}
  void destroyGlWindow() override {}
  platform::ScreenSource& screen() override { std::abort(); }
  platform::TimeSource& timeSource() override { std::abort(); }

  bool conversionWorks = true;

 private:
  std::vector<MonitorInfo> monitors_;
  Rect virtual_;
};

MonitorInfo primary(Rect rect) { return {rect, rect, platform::kPrimaryMonitor}; }
MonitorInfo secondary(Rect rect) { return {rect, rect, 0}; }

void expectRect(const Rect& actual, Rect expected) {
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

struct Layout {
  const char* name;
  std::vector<MonitorInfo> monitors;
  Rect virtualScreen;     // x, y, width, height
  Rect primaryOnly;       // x, y, width, height inside the saver window
  Rect spanned;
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
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    FakeDesktop desktop(layout.monitors, layout.virtualScreen);
    expectRect(placeOnPrimaryMonitor(desktop), layout.primaryOnly);
    expectRect(spanVirtualScreen(desktop), layout.spanned);
  }
}

TEST(MonitorPlacement, WithoutAPrimaryMonitorTheWindowCoversThePrimaryScreenSize) {
  FakeDesktop desktop({secondary({-1280, 0, 0, 1024})}, {-1280, 0, 2560, 1024});
  expectRect(placeOnPrimaryMonitor(desktop), {0, 0, 1280, 1024});
}

TEST(MonitorPlacement, AMonitorWithMoreFlagsThanPrimaryDoesNotCount) {
  FakeDesktop desktop({{{-1280, 0, 0, 1024}, {}, platform::kPrimaryMonitor | 2}, primary({0, 0, 1280, 1024})},
                      {-1280, 0, 2560, 1024});
  expectRect(placeOnPrimaryMonitor(desktop), {1280, 0, 1280, 1024});
}

TEST(MonitorPlacement, AFailedConversionKeepsScreenCoordinates) {
  FakeDesktop desktop({secondary({-1280, 0, 0, 1024}), primary({0, 0, 1280, 1024})}, {-1280, 0, 2560, 1024});
  desktop.conversionWorks = false;
  expectRect(placeOnPrimaryMonitor(desktop), {0, 0, 1280, 1024});
  expectRect(spanVirtualScreen(desktop), {-1280, 0, 2560, 1024});
}

// The host's use of the placement: a monitor left of the primary one, in a saver
// window over both or in a preview window; the OpenGL window is an offscreen one.
class PlacedWindows final : public platform::SaverWindowSystem {
 public:
  explicit PlacedWindows(bool preview) : preview_(preview) {}

  bool preview() const override { return preview_; }
  Rect saverClientRect() override { return preview_ ? Rect{0, 0, 152, 112} : Rect{0, 0, 640, 240}; }
  void primaryScreenSize(std::int32_t& width, std::int32_t& height) override {
    width = 320;
    height = 240;
  }
  std::vector<MonitorInfo> monitors() override {
    return {MonitorInfo{{-320, 0, 0, 240}, {}, 0}, MonitorInfo{{0, 0, 320, 240}, {}, platform::kPrimaryMonitor}};
  }
  Rect virtualScreen() override { return {-320, 0, 640, 240}; }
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
  Rect glClientRect() override { return gl_->glClientRect(); }
  void swapBuffers() override { gl_->swapBuffers(); }
  void destroyGlWindow() override { gl_->destroyGlWindow(); }
  platform::ScreenSource& screen() override { return blank_; }
  platform::TimeSource& timeSource() override { return clock_; }

  std::vector<Rect> placements;  // where the OpenGL window was put, in order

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
  std::vector<Rect> placements;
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
    ASSERT_TRUE(host.create({}));
    ASSERT_EQ(windows.placements.size(), c.placements.size());
    for (std::size_t i = 0; i < c.placements.size(); ++i) expectRect(windows.placements[i], c.placements[i]);
    expectRect(host.glRect(), {0, 0, c.placements.back().right, c.placements.back().bottom});
    host.destroy();
  }
}

}  // namespace
}  // namespace skid
