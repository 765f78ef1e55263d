// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/monitor_functions.h"

#include <cstdint>
#include <cstring>

#include "platform/win32/user32_function.h"

namespace skid::platform {
namespace {

using MetricsFunction = int(WINAPI*)(int);
using EnumFunction = BOOL(WINAPI*)(HDC, LPCRECT, MONITORENUMPROC, LPARAM);
using InfoFunction = BOOL(WINAPI*)(HMONITOR, LPMONITORINFO);

struct SystemMonitorFunctions {
  MetricsFunction metrics = nullptr;
  EnumFunction enumerate = nullptr;
  InfoFunction info = nullptr;
  bool present = false;
};

// Looked up once, on first use; the system's functions serve only when all six exist.
const SystemMonitorFunctions& systemFunctions() {
  static const SystemMonitorFunctions functions = [] {
    SystemMonitorFunctions found;
    HMODULE user32 = GetModuleHandleA("user32.dll");
    found.metrics = user32Function<MetricsFunction>(user32, "GetSystemMetrics");
    found.enumerate = user32Function<EnumFunction>(user32, "EnumDisplayMonitors");
    found.info = user32Function<InfoFunction>(user32, "GetMonitorInfoA");
    found.present =
        found.metrics && found.enumerate && found.info && user32Function<FARPROC>(user32, "MonitorFromWindow") &&
        user32Function<FARPROC>(user32, "MonitorFromRect") && user32Function<FARPROC>(user32, "MonitorFromPoint");
    return found;
  }();
  return functions;
}

constexpr DWORD kMonitorInfoSize = 40;
constexpr DWORD kMonitorInfoExSize = 72;

}  // namespace

HMONITOR pretendMonitor() { return reinterpret_cast<HMONITOR>(static_cast<std::uintptr_t>(0x12340042)); }

int pretendMetric(int index) {
  switch (index) {
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN: return 0;
    case SM_CXVIRTUALSCREEN: return GetSystemMetrics(SM_CXSCREEN);
    case SM_CYVIRTUALSCREEN: return GetSystemMetrics(SM_CYSCREEN);
    case SM_CMONITORS:
    case SM_SAMEDISPLAYFORMAT: return 1;
    default: return GetSystemMetrics(index);
  }
}

BOOL pretendMonitorInfo(HMONITOR monitor, MONITORINFO* info) {
  if (monitor != pretendMonitor() || !info || info->cbSize < kMonitorInfoSize) return FALSE;
  RECT work{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) return FALSE;
  info->rcMonitor = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  info->rcWork = work;
  info->dwFlags = MONITORINFOF_PRIMARY;
  if (info->cbSize >= kMonitorInfoExSize) std::strcpy(reinterpret_cast<MONITORINFOEXA*>(info)->szDevice, "DISPLAY");
  return TRUE;
}

BOOL pretendEnumMonitors(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data) {
  RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (dc) {
    RECT clipBox{};
    POINT origin{};
    if (GetClipBox(dc, &clipBox) == ERROR || !GetDCOrgEx(dc, &origin)) return FALSE;
    OffsetRect(&clipBox, origin.x, origin.y);
    if (!IntersectRect(&area, &area, &clipBox)) return TRUE;
  }
  if (clip && !IntersectRect(&area, &area, clip)) return TRUE;
  callback(pretendMonitor(), dc, &area, data);
  return TRUE;
}

int monitorMetric(int index) {
  const SystemMonitorFunctions& system = systemFunctions();
  return system.present ? system.metrics(index) : pretendMetric(index);
}

BOOL enumMonitors(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data) {
  const SystemMonitorFunctions& system = systemFunctions();
  return system.present ? system.enumerate(dc, clip, callback, data) : pretendEnumMonitors(dc, clip, callback, data);
}

BOOL monitorInfo(HMONITOR monitor, MONITORINFO* info) {
  const SystemMonitorFunctions& system = systemFunctions();
  return system.present ? system.info(monitor, info) : pretendMonitorInfo(monitor, info);
}

}  // namespace skid::platform
