// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The pretend monitor that stands in where the system has no monitor functions.
#include <windows.h>

#include <vector>

#include "check.h"
#include "checks.h"
#include "platform/win32/monitor_functions.h"

namespace skid::win32check {
namespace {

struct Seen {
  std::vector<HMONITOR> monitors;
  std::vector<RECT> areas;
};

BOOL CALLBACK remember(HMONITOR monitor, HDC, LPRECT area, LPARAM data) {
  auto* seen = reinterpret_cast<Seen*>(data);
  seen->monitors.push_back(monitor);
  seen->areas.push_back(*area);
  return TRUE;
}

}  // namespace

void runMonitorChecks() {
  using namespace platform;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  expectEqual(pretendMetric(SM_CXVIRTUALSCREEN), width, "the pretend virtual screen is as wide as the screen");
  expectEqual(pretendMetric(SM_YVIRTUALSCREEN), 0, "the pretend virtual screen starts at the top");
  expectEqual(pretendMetric(SM_CMONITORS), 1, "there is one pretend monitor");

  Seen all;
  pretendEnumMonitors(nullptr, nullptr, remember, reinterpret_cast<LPARAM>(&all));
  expectEqual(all.monitors.size(), 1u, "the enumeration reports one monitor");
  if (!all.areas.empty()) expectEqual(all.areas[0].right, width, "over the whole screen");

  const RECT clip = {10, 20, 30, 40};
  Seen clipped;
  pretendEnumMonitors(nullptr, &clip, remember, reinterpret_cast<LPARAM>(&clipped));
  expect(clipped.areas.size() == 1 && EqualRect(&clipped.areas[0], &clip), "the clipping rectangle cuts it");
  const RECT outside = {width + 10, 0, width + 20, 10};
  Seen none;
  expect(pretendEnumMonitors(nullptr, &outside, remember, reinterpret_cast<LPARAM>(&none)) && none.monitors.empty(),
         "an empty cut reports success without a call");

  MONITORINFOEXA info{};
  info.cbSize = sizeof info;
  expect(pretendMonitorInfo(pretendMonitor(), &info), "the pretend monitor describes itself");
  expectEqual(info.dwFlags, static_cast<DWORD>(MONITORINFOF_PRIMARY), "as the primary monitor");
  expectEqual(std::string(info.szDevice), "DISPLAY", "named DISPLAY in the extended record");
  MONITORINFO small{};
  small.cbSize = 39;
  expect(!pretendMonitorInfo(pretendMonitor(), &small), "a record too small is refused");
  small.cbSize = sizeof small;
  expect(!pretendMonitorInfo(reinterpret_cast<HMONITOR>(1), &small), "another monitor handle is refused");

  // Wine has the monitor functions, so the system answers; one monitor here.
  expectEqual(monitorMetric(SM_CXVIRTUALSCREEN), width, "the system's virtual screen on one monitor");
}

}  // namespace skid::win32check
