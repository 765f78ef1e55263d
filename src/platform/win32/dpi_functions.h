// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The per-monitor DPI functions of Windows 10, looked up by name on first use
// as the monitor functions are, so that the saver still starts on systems that
// lack them. The manifest makes the process per-monitor aware where Windows
// knows how; these serve the windows whose density is someone else's choice.
#pragma once
#include <windows.h>

namespace skid::platform {

// The dots per inch the window is drawn at: its monitor's where the system tells
// per window, else the screen's logical density, else 96.
int windowDpi(HWND window);

// Makes the windows this thread creates from now on measure in the units of
// window (a window of another process, whose child they become): a child may
// not differ from its parent in DPI awareness. Nothing changes where the system
// has no such notion.
void adoptDpiAwareness(HWND window);

}  // namespace skid::platform
