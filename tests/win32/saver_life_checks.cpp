// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The system's part in the saver's life: the display settings give the saver a
// window of theirs to draw the preview in and end it by closing that window; the
// power management tells the saver window when the monitor powers down.
#include <windows.h>

#include <string>

#include "check.h"
#include "checks.h"

namespace skid::win32check {

void runPreviewCheck(const std::string& saverPath) {
  WNDCLASSA previewClass{};
  previewClass.lpfnWndProc = DefWindowProcA;
  previewClass.hInstance = GetModuleHandleA(nullptr);
  previewClass.lpszClassName = "Preview Monitor";
  RegisterClassA(&previewClass);
  HWND monitor = CreateWindowExA(0, "Preview Monitor", "Preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 240, 200,
                                 nullptr, nullptr, previewClass.hInstance, nullptr);
  expect(monitor != nullptr, "the preview window is made");

  std::string commandLine = "\"" + saverPath + "\" /p " + std::to_string(reinterpret_cast<std::uintptr_t>(monitor));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const bool started =
      CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
  expect(started, "the saver starts in preview");
  if (!started) return;

  // Keep this window alive (its messages answered) while the saver draws in it.
  const DWORD until = GetTickCount() + 3000;
  while (GetTickCount() < until) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(20);
  }
  expect(WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT, "the saver keeps running in the preview");
  expect(FindWindowExA(monitor, nullptr, nullptr, nullptr) != nullptr, "the saver's window sits in the preview");

  DestroyWindow(monitor);
  const bool ended = WaitForSingleObject(process.hProcess, 15000) == WAIT_OBJECT_0;
  expect(ended, "the saver ends with its preview window");
  DWORD exitCode = 1;
  GetExitCodeProcess(process.hProcess, &exitCode);
  if (ended) expectEqual(exitCode, 0ul, "the preview ends with exit code 0");
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

void runPowerOff() {
  HWND saver = FindWindowA("Skidplane Saver Window", nullptr);
  expect(saver != nullptr, "the saver window is there");
  if (saver) expect(PostMessageA(saver, WM_SYSCOMMAND, SC_MONITORPOWER, 2), "the monitor powers down");
}

}  // namespace skid::win32check
