#include "host/monitor_placement.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace skid
