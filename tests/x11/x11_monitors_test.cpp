// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "host/monitor_placement.h"
#include "platform/x11/x11_monitors.h"
#include "support/monitors_only_windows.h"

namespace skid::platform {
namespace {

MonitorInfo monitorAt(Edges edges, std::uint32_t flags = 0) { return {edges, edges, flags}; }

// X's view of a desktop, with the saver's full-screen window over the whole root,
// seen through the same conversions as the X11 host.
class RootDesktop final : public testing::MonitorsOnlyWindows {
 public:
  explicit RootDesktop(ScreenLayout layout) : layout_(std::move(layout)) {}

  bool preview() const override { return false; }
  Area saverClientRect() override { return layout_.root.area(); }
  void primaryScreenSize(std::int32_t& width, std::int32_t& height) override {
    width = layout_.primary().monitor.area().width;
    height = layout_.primary().monitor.area().height;
  }
  std::vector<MonitorInfo> monitors() override { return monitorsFromPrimary(layout_); }
  Area virtualScreen() override { return virtualScreenFromPrimary(layout_); }
  // The saver window starts at the root's corner.
  bool screenToClient(std::int32_t& x, std::int32_t& y) override {
    x += layout_.primary().monitor.left;
    y += layout_.primary().monitor.top;
    return true;
  }

 private:
  ScreenLayout layout_;
};

void expectEdges(const Edges& actual, Edges expected) {
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

void expectArea(const Area& actual, Area expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
}

TEST(X11Monitors, APrimaryMonitorRightOfAnotherStartsTheSaversCoordinates) {
  ScreenLayout layout;
  layout.root = {0, 0, 2560, 1024};
  layout.monitors = {monitorAt({0, 0, 1280, 1024}), monitorAt({1280, 0, 2560, 1024}, kPrimaryMonitor)};
  const std::vector<MonitorInfo> monitors = monitorsFromPrimary(layout);
  expectEdges(monitors[0].monitor, {-1280, 0, 0, 1024});
  expectEdges(monitors[1].monitor, {0, 0, 1280, 1024});
  expectArea(virtualScreenFromPrimary(layout), {-1280, 0, 2560, 1024});

  RootDesktop desktop(layout);
  expectArea(placeOnPrimaryMonitor(desktop), {1280, 0, 1280, 1024});
  expectArea(spanVirtualScreen(desktop), {0, 0, 2560, 1024});
}

TEST(X11Monitors, APrimaryMonitorBelowAnother) {
  ScreenLayout layout;
  layout.root = {0, 0, 1920, 2048};
  layout.monitors = {monitorAt({0, 1024, 1280, 2048}, kPrimaryMonitor), monitorAt({0, 0, 1920, 1024})};
  RootDesktop desktop(layout);
  expectArea(placeOnPrimaryMonitor(desktop), {0, 1024, 1280, 1024});
  expectArea(spanVirtualScreen(desktop), {0, 0, 1920, 2048});
}

TEST(X11Monitors, OneMonitorCoversTheScreenEitherWay) {
  ScreenLayout layout;
  layout.root = {0, 0, 1024, 768};
  layout.monitors = {monitorAt(layout.root, kPrimaryMonitor)};
  RootDesktop desktop(layout);
  expectArea(placeOnPrimaryMonitor(desktop), {0, 0, 1024, 768});
  expectArea(spanVirtualScreen(desktop), {0, 0, 1024, 768});
}

}  // namespace
}  // namespace skid::platform
