// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/screen_saver_library.h"

#include <commctrl.h>
#include <objbase.h>

#include "host/pointer_slack.h"
#include "platform/win32/dpi_functions.h"
#include "platform/win32/ending_input.h"
#include "platform/win32/message_owner.h"
#include "platform/win32/saver_command_line.h"

namespace skid::platform {

bool fChildPreview = false;
HINSTANCE hMainInstance = nullptr;

namespace {

constexpr char kSaverClass[] = "Skidplane Saver Window";
// A table knock or the window appearing under the cursor is no user.
PointerSlack pointerSlack;
bool closing = false;

void endSaver(HWND window) {
  if (closing) return;
  closing = true;
  PostMessageA(window, WM_CLOSE, 0, 0);
}

bool mouseMovedFar() {
  POINT now{};
  return GetCursorPos(&now) && pointerSlack.movedFarEnough(now.x, now.y);
}

bool registerSaverClass() {
  WNDCLASSA saverClass{};
  saverClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  saverClass.lpfnWndProc = ScreenSaverProc;
  saverClass.hInstance = hMainInstance;
  saverClass.hIcon = LoadIconA(hMainInstance, MAKEINTRESOURCEA(100));
  saverClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  saverClass.lpszClassName = kSaverClass;
  return RegisterClassA(&saverClass) != 0;
}

int messageLoop() {
  MSG message{};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

int runSaver(HWND previewParent) {
  if (!registerSaverClass()) return 1;
  char title[64] = "";
  LoadStringA(hMainInstance, kTitleStringId, title, sizeof title);
  HWND window = nullptr;
  if (previewParent) {
    if (!IsWindow(previewParent)) return 1;
    fChildPreview = true;
    // A box inside Display Settings' little monitor helps nobody.
    setMessageBoxes(MessageBoxes::None);
    // The preview's windows measure as the window they live in, whatever its
    // owner's DPI awareness: its client area is then what they cover.
    adoptDpiAwareness(previewParent);
    RECT parentArea{};
    GetClientRect(previewParent, &parentArea);
    window = CreateWindowExA(0, kSaverClass, title, WS_CHILD | WS_VISIBLE, 0, 0, parentArea.right, parentArea.bottom,
                             previewParent, nullptr, hMainInstance, nullptr);
  } else {
    setMessageBoxes(MessageBoxes::EndedByInput);
    if (POINT cursor{}; GetCursorPos(&cursor)) pointerSlack.anchor(cursor.x, cursor.y);
    window =
        CreateWindowExA(WS_EX_TOPMOST, kSaverClass, title, WS_POPUP | WS_VISIBLE, GetSystemMetrics(SM_XVIRTUALSCREEN),
                        GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN),
                        GetSystemMetrics(SM_CYVIRTUALSCREEN), nullptr, nullptr, hMainInstance, nullptr);
    if (window) SetForegroundWindow(window);
  }
  if (!window) return 1;
  return messageLoop();
}

int runSettings(HWND owner) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  if (!RegisterDialogClasses(hMainInstance)) return 1;
  // The folder browser is the shell's, which wants COM on the thread that shows it.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const INT_PTR result =
      DialogBoxParamA(hMainInstance, MAKEINTRESOURCEA(kConfigureDialogId), owner, ScreenSaverConfigureDialog, 0);
  if (SUCCEEDED(com)) CoUninitialize();
  return result == -1 ? 1 : 0;
}

}  // namespace

LRESULT DefScreenSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!fChildPreview) {
    if (message == WM_SETCURSOR) {
      SetCursor(nullptr);
      return TRUE;
    }
    if ((message == WM_MOUSEMOVE && mouseMovedFar()) || isEndingInput(message)) endSaver(window);
  }
  if (message == WM_SYSCOMMAND && (wParam & 0xfff0) == SC_SCREENSAVE) return 0;
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace skid::platform

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace skid::platform;
  hMainInstance = instance;
  const SaverCommand command = parseSaverCommand(argumentsOf(GetCommandLineA()));
  HWND window = reinterpret_cast<HWND>(command.window);
  switch (command.mode) {
    case SaverCommand::Saver: return runSaver(nullptr);
    case SaverCommand::Preview: return window ? runSaver(window) : 1;
    case SaverCommand::ChangePassword: return 0;  // no password of our own to change
    case SaverCommand::Settings: return runSettings(window);
  }
  return 0;
}
