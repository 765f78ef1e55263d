// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/screen_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/monitor_placement.h"
#include "support/monitors_only_windows.h"

namespace skid {
namespace {

using platform::Area;
using platform::Edges;
using platform::kPrimaryMonitor;
using platform::MonitorInfo;

MonitorInfo monitorAt(Edges edges, std::uint32_t flags = 0) { return {edges, edges, flags}; }

// A desktop as its window system reports it, with the saver's full-screen window
// over the whole root, seen through the same conversions as the X11 and Wayland hosts.
class RootDesktop final : public testing::MonitorsOnlyWindows {
 public:
  explicit RootDesktop(ScreenLayout layout) : layout_(std::move(layout)) {}

  bool windowed() const override { return false; }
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

TEST(ScreenLayout, APrimaryMonitorRightOfAnotherStartsTheSaversCoordinates) {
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

TEST(ScreenLayout, APrimaryMonitorBelowAnother) {
  ScreenLayout layout;
  layout.root = {0, 0, 1920, 2048};
  layout.monitors = {monitorAt({0, 1024, 1280, 2048}, kPrimaryMonitor), monitorAt({0, 0, 1920, 1024})};
  RootDesktop desktop(layout);
  expectArea(placeOnPrimaryMonitor(desktop), {0, 1024, 1280, 1024});
  expectArea(spanVirtualScreen(desktop), {0, 0, 1920, 2048});
}

TEST(ScreenLayout, OneMonitorCoversTheScreenEitherWay) {
  ScreenLayout layout;
  layout.root = {0, 0, 1024, 768};
  layout.monitors = {monitorAt(layout.root, kPrimaryMonitor)};
  RootDesktop desktop(layout);
  expectArea(placeOnPrimaryMonitor(desktop), {0, 0, 1024, 768});
  expectArea(spanVirtualScreen(desktop), {0, 0, 1024, 768});
}

// Servers that list no monitor, or flag none primary, still leave one primary.
TEST(ScreenLayout, EveryLayoutEndsWithOnePrimaryMonitor) {
  const Edges root{0, 0, 2560, 1024};
  const Edges left{0, 0, 1280, 1024};
  const Edges right{1280, 0, 2560, 1024};
  struct Case {
    std::vector<MonitorInfo> listed;
    std::size_t primary;
    Edges primaryEdges;
  } cases[] = {
      {{}, 0, root},
      {{monitorAt(left), monitorAt(right)}, 0, left},
      {{monitorAt(left), monitorAt(right, kPrimaryMonitor)}, 1, right},
  };
  for (const Case& c : cases) {
    ScreenLayout layout;
    layout.root = root;
    layout.monitors = c.listed;
    layout.ensurePrimary();
    ASSERT_EQ(layout.primaryIndex(), c.primary);
    expectEdges(layout.primary().monitor, c.primaryEdges);
    EXPECT_EQ(std::count_if(layout.monitors.begin(), layout.monitors.end(),
                            [](const MonitorInfo& monitor) { return monitor.flags == kPrimaryMonitor; }),
              1);
  }
}

}  // namespace
}  // namespace skid
