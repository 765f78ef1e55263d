// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/dpi_functions.h"

#include "core/dpi_scale.h"
#include "platform/win32/user32_function.h"

namespace skid::platform {
namespace {

using DpiForWindowFunction = UINT(WINAPI*)(HWND);
using WindowAwarenessFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
using SetThreadAwarenessFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);

struct SystemDpiFunctions {
  DpiForWindowFunction dpiForWindow = nullptr;
  WindowAwarenessFunction windowAwareness = nullptr;
  SetThreadAwarenessFunction setThreadAwareness = nullptr;
};

const SystemDpiFunctions& systemFunctions() {
  static const SystemDpiFunctions functions = [] {
    SystemDpiFunctions found;
    HMODULE user32 = GetModuleHandleA("user32.dll");
    found.dpiForWindow = user32Function<DpiForWindowFunction>(user32, "GetDpiForWindow");
    found.windowAwareness = user32Function<WindowAwarenessFunction>(user32, "GetWindowDpiAwarenessContext");
    found.setThreadAwareness = user32Function<SetThreadAwarenessFunction>(user32, "SetThreadDpiAwarenessContext");
    return found;
  }();
  return functions;
}

}  // namespace

int windowDpi(HWND window) {
  const SystemDpiFunctions& system = systemFunctions();
  if (system.dpiForWindow)
    if (const UINT dpi = system.dpiForWindow(window); dpi > 0) return static_cast<int>(dpi);
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kBaseDpi;
}

void adoptDpiAwareness(HWND window) {
  const SystemDpiFunctions& system = systemFunctions();
  if (!system.windowAwareness || !system.setThreadAwareness) return;
  if (DPI_AWARENESS_CONTEXT context = system.windowAwareness(window)) system.setThreadAwareness(context);
}

}  // namespace skid::platform
