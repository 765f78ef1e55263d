// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/input_ended_box.h"

#include <cstring>
#include <iterator>

#include "host/pointer_slack.h"
#include "platform/win32/ending_input.h"

namespace skid::platform {
namespace {

constexpr UINT kPollMilliseconds = 100;
constexpr int kMouseButtons[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2};

// The box on screen; one at a time, as the thread shows them one after another.
struct ShownBox {
  DWORD shownAt = GetTickCount();
  PointerSlack pointer;
  // Buttons held as the box appeared, which count once let go and pressed anew.
  bool held[std::size(kMouseButtons)] = {};
};
ShownBox* shown = nullptr;

BOOL CALLBACK findDialog(HWND window, LPARAM found) {
  char className[8] = "";
  if (!IsWindowVisible(window) || !GetClassNameA(window, className, sizeof className) ||
      std::strcmp(className, "#32770") != 0)
    return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// As its OK button would: the box returns IDOK.
void closeBox() {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), findDialog, reinterpret_cast<LPARAM>(&box));
  if (box) PostMessageA(box, WM_COMMAND, IDOK, 0);
}

// Pressed and let go since the last look, so that a quick click between two
// looks counts, or pressed now, unless it has been held since the box appeared.
bool mouseButtonPressed(ShownBox& box) {
  bool pressed = false;
  for (std::size_t i = 0; i < std::size(kMouseButtons); ++i) {
    const SHORT state = GetAsyncKeyState(kMouseButtons[i]);
    const bool down = (state & 0x8000) != 0;
    if ((state & 1) != 0 || (down && !box.held[i])) pressed = true;
    if (!down) box.held[i] = false;
  }
  return pressed;
}

// The mouse over the saver's window, which the box disables, sends the box no
// message at all: it is looked at on a timer.
void CALLBACK lookAtMouse(HWND, UINT, UINT_PTR, DWORD) {
  if (!shown) return;
  POINT cursor{};
  const bool moved = GetCursorPos(&cursor) && shown->pointer.movedFarEnough(cursor.x, cursor.y);
  if (moved || mouseButtonPressed(*shown) || GetTickCount() - shown->shownAt >= kInputEndedBoxMilliseconds) closeBox();
}

// Every message the box's own loop takes from the thread's queue.
LRESULT CALLBACK watchBoxLoop(int code, WPARAM wParam, LPARAM lParam) {
  if (code == MSGF_DIALOGBOX && shown && isEndingInput(reinterpret_cast<const MSG*>(lParam)->message)) closeBox();
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int showInputEndedBox(HWND owner, const char* text, const char* caption, UINT style) {
  ShownBox box;
  if (POINT cursor{}; GetCursorPos(&cursor)) box.pointer.anchor(cursor.x, cursor.y);
  // Forgets the presses from before the box, and notes the buttons still held.
  for (std::size_t i = 0; i < std::size(kMouseButtons); ++i)
    box.held[i] = (GetAsyncKeyState(kMouseButtons[i]) & 0x8000) != 0;
  shown = &box;
  HHOOK hook = SetWindowsHookExA(WH_MSGFILTER, watchBoxLoop, nullptr, GetCurrentThreadId());
  const UINT_PTR timer = SetTimer(nullptr, 0, kPollMilliseconds, lookAtMouse);
  // The saver's window is topmost: the box must be above it, and in front.
  const int result = MessageBoxA(owner, text, caption, style | MB_TOPMOST | MB_SETFOREGROUND);
  if (timer) KillTimer(nullptr, timer);
  if (hook) UnhookWindowsHookEx(hook);
  shown = nullptr;
  return result;
}

}  // namespace skid::platform
