// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The monitor queries, also on systems without the multi-monitor functions: there
// one pretend monitor, the primary screen, answers for all of them.
#pragma once
#include <windows.h>

namespace skid::platform {

// GetSystemMetrics, with the virtual-screen metrics answered for one screen where
// the system has no monitor functions.
int monitorMetric(int index);
BOOL enumMonitors(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data);
BOOL monitorInfo(HMONITOR monitor, MONITORINFO* info);

// The answers of the pretend monitor, used where any of the system's six monitor
// functions is missing.
HMONITOR pretendMonitor();
int pretendMetric(int index);
BOOL pretendEnumMonitors(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data);
BOOL pretendMonitorInfo(HMONITOR monitor, MONITORINFO* info);

}  // namespace skid::platform
