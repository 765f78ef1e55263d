// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver window's procedure: it only turns the window's messages into the
// host's creation, frames and teardown.
#include <memory>

#include "host/saver_host.h"
#include "platform/win32/screen_saver_library.h"
#include "platform/win32/wgl_saver_window.h"

namespace skid::platform {
namespace {

struct RunningSaver {
  RunningSaver(HWND saverWindow, bool preview) : windows(saverWindow, preview), host(windows) {}
  WglSaverWindow windows;
  SaverHost host;
  // Paint requests that come while the saver is still being made (a message box
  // during loading runs its own loop) draw nothing.
  bool created = false;
};

std::unique_ptr<RunningSaver> saver;

}  // namespace

LRESULT CALLBACK ScreenSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      saver = std::make_unique<RunningSaver>(window, fChildPreview);
      RunningSaver& running = *saver;
      running.windows.onPaint([&running] {
        if (running.created) running.host.frame();
      });
      switch (const StartResult started = running.host.create({})) {
        case StartResult::Running: running.created = true; break;
        case StartResult::NoWindow:
          // The user has seen why the OpenGL window could not be made.
          ExitProcess(static_cast<UINT>(exitCodeOf(started)));
        case StartResult::EndedByInput:
        case StartResult::DataUnusable:
          // Nothing to show: the message loop ends, and the window with it.
          PostQuitMessage(exitCodeOf(started));
          break;
      }
      return 0;
    }
    case WM_DESTROY:
      if (saver) {
        saver->created = false;
        saver->host.destroy();
        saver.reset();
      }
      PostQuitMessage(0);
      return 0;
    case WM_SYSCOMMAND:
      if (wParam == SC_MONITORPOWER) PostQuitMessage(0);
      break;
    default: break;
  }
  return DefScreenSaverProc(window, message, wParam, lParam);
}

}  // namespace skid::platform
