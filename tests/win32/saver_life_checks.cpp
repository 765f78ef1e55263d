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

namespace {

struct PreviewRun {
  HWND monitor = nullptr;
  PROCESS_INFORMATION process{};
  bool started = false;
};

// A window of this program, as the display settings have one, and the saver in it.
PreviewRun startPreview(const std::string& saverPath) {
  WNDCLASSA previewClass{};
  previewClass.lpfnWndProc = DefWindowProcA;
  previewClass.hInstance = GetModuleHandleA(nullptr);
  previewClass.lpszClassName = "Preview Monitor";
  RegisterClassA(&previewClass);
  PreviewRun run;
  run.monitor = CreateWindowExA(0, "Preview Monitor", "Preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 240, 200,
                                nullptr, nullptr, previewClass.hInstance, nullptr);
  expect(run.monitor != nullptr, "the preview window is made");

  std::string commandLine = "\"" + saverPath + "\" /p " + std::to_string(reinterpret_cast<std::uintptr_t>(run.monitor));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  run.started =
      CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &run.process);
  expect(run.started, "the saver starts in preview");
  return run;
}

void endPreview(PreviewRun& run) {
  if (WaitForSingleObject(run.process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(run.process.hProcess, 1);
  CloseHandle(run.process.hThread);
  CloseHandle(run.process.hProcess);
  DestroyWindow(run.monitor);
}

// Keeps this program's windows answering (the saver draws in one of them) for
// milliseconds, or until the saver ends.
void answerMessages(const PreviewRun& run, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds && WaitForSingleObject(run.process.hProcess, 0) == WAIT_TIMEOUT) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(20);
  }
}

struct ProcessWindows {
  DWORD process;
  int shown = 0;
};

BOOL CALLBACK countShownWindow(HWND window, LPARAM found) {
  auto* windows = reinterpret_cast<ProcessWindows*>(found);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == windows->process && IsWindowVisible(window)) ++windows->shown;
  return TRUE;
}

}  // namespace

void runPreviewCheck(const std::string& saverPath) {
  PreviewRun run = startPreview(saverPath);
  if (!run.started) return;
  answerMessages(run, 3000);
  expect(WaitForSingleObject(run.process.hProcess, 0) == WAIT_TIMEOUT, "the saver keeps running in the preview");
  expect(FindWindowExA(run.monitor, nullptr, nullptr, nullptr) != nullptr, "the saver's window sits in the preview");

  DestroyWindow(run.monitor);
  const bool ended = WaitForSingleObject(run.process.hProcess, 15000) == WAIT_OBJECT_0;
  expect(ended, "the saver ends with its preview window");
  DWORD exitCode = 1;
  GetExitCodeProcess(run.process.hProcess, &exitCode);
  if (ended) expectEqual(exitCode, 0ul, "the preview ends with exit code 0");
  endPreview(run);
}

void runPreviewWithoutDataCheck(const std::string& saverPath) {
  PreviewRun run = startPreview(saverPath);
  if (!run.started) return;
  // Until the saver ends, no window of its own may appear: a box inside Display
  // Settings would hold the preview until someone pressed its button.
  ProcessWindows windows{run.process.dwProcessId};
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 15000 && WaitForSingleObject(run.process.hProcess, 0) == WAIT_TIMEOUT) {
    answerMessages(run, 100);
    EnumWindows(countShownWindow, reinterpret_cast<LPARAM>(&windows));
  }
  expect(WaitForSingleObject(run.process.hProcess, 0) == WAIT_OBJECT_0, "the preview without data ends by itself");
  expectEqual(windows.shown, 0, "windows of the saver's own shown on the screen");
  endPreview(run);
}

void runPowerOff() {
  HWND saver = FindWindowA("Skidplane Saver Window", nullptr);
  expect(saver != nullptr, "the saver window is there");
  if (saver) expect(PostMessageA(saver, WM_SYSCOMMAND, SC_MONITORPOWER, 2), "the monitor powers down");
}

}  // namespace skid::win32check
