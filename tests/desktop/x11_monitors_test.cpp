// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "host/monitor_placement.h"
#include "platform/x11/x11_monitors.h"

namespace skid::platform {
namespace {

MonitorInfo monitorAt(Rect rect, std::uint32_t flags = 0) { return {rect, rect, flags}; }

// X's view of a desktop, with the saver's full-screen window over the whole root,
// seen through the same conversions as the X11 host.
class RootDesktop final : public SaverWindowSystem {
 public:
  explicit RootDesktop(ScreenLayout layout) : layout_(std::move(layout)) {}

  bool preview() const override { return false; }
  Rect saverClientRect() override { return layout_.root; }
  void primaryScreenSize(std::int32_t& width, std::int32_t& height) override {
    width = layout_.primary().monitor.right - layout_.primary().monitor.left;
    height = layout_.primary().monitor.bottom - layout_.primary().monitor.top;
  }
  std::vector<MonitorInfo> monitors() override { return monitorsFromPrimary(layout_); }
  Rect virtualScreen() override { return virtualScreenFromPrimary(layout_); }
  // The saver window starts at the root's corner.
  bool screenToClient(std::int32_t& x, std::int32_t& y) override {
    x += layout_.primary().monitor.left;
    y += layout_.primary().monitor.top;
    return true;
  }
  bool createGlWindow(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { return false; }
  void moveGlWindow(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  Rect glClientRect() override { return {}; }
  void swapBuffers() override {}
  void destroyGlWindow() override {}
  ScreenSource& screen() override { std::abort(); }
  TimeSource& timeSource() override { std::abort(); }

 private:
  ScreenLayout layout_;
};

void expectRect(const Rect& actual, Rect expected) {
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

TEST(X11Monitors, APrimaryMonitorRightOfAnotherStartsTheSaversCoordinates) {
  ScreenLayout layout;
  layout.root = {0, 0, 2560, 1024};
  layout.monitors = {monitorAt({0, 0, 1280, 1024}), monitorAt({1280, 0, 2560, 1024}, kPrimaryMonitor)};
  const std::vector<MonitorInfo> monitors = monitorsFromPrimary(layout);
  expectRect(monitors[0].monitor, {-1280, 0, 0, 1024});
  expectRect(monitors[1].monitor, {0, 0, 1280, 1024});
  expectRect(virtualScreenFromPrimary(layout), {-1280, 0, 2560, 1024});

  RootDesktop desktop(layout);
  expectRect(placeOnPrimaryMonitor(desktop), {1280, 0, 1280, 1024});
  expectRect(spanVirtualScreen(desktop), {0, 0, 2560, 1024});
}

TEST(X11Monitors, APrimaryMonitorBelowAnother) {
  ScreenLayout layout;
  layout.root = {0, 0, 1920, 2048};
  layout.monitors = {monitorAt({0, 1024, 1280, 2048}, kPrimaryMonitor), monitorAt({0, 0, 1920, 1024})};
  RootDesktop desktop(layout);
  expectRect(placeOnPrimaryMonitor(desktop), {0, 1024, 1280, 1024});
  expectRect(spanVirtualScreen(desktop), {0, 0, 1920, 2048});
}

TEST(X11Monitors, OneMonitorCoversTheScreenEitherWay) {
  ScreenLayout layout;
  layout.root = {0, 0, 1024, 768};
  layout.monitors = {monitorAt(layout.root, kPrimaryMonitor)};
  RootDesktop desktop(layout);
  expectRect(placeOnPrimaryMonitor(desktop), {0, 0, 1024, 768});
  expectRect(spanVirtualScreen(desktop), {0, 0, 1024, 768});
}

}  // namespace
}  // namespace skid::platform
