// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The settings dialog of a running saver seen from outside, as a user sees it:
// the car types its list offers, and how it looks at the screen's scale.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "check.h"
#include "checks.h"
#include "platform/win32/dpi_functions.h"
#include "platform/win32/frame_dump.h"
#include "platform/win32/label_room.h"
#include "platform/win32/memory_bitmap.h"
#include "settings/config_dialog.h"

namespace skid::win32check {
namespace {

RECT screenRect(HWND window) {
  RECT area{};
  GetWindowRect(window, &area);
  return area;
}

bool inside(const RECT& inner, const RECT& outer) {
  RECT cut{};
  return IntersectRect(&cut, &inner, &outer) && EqualRect(&cut, &inner);
}

// The dialog's font as the dialog manager makes it from the template, at the
// dialog's density: the dialog's own is another process's and cannot be used here.
HFONT dialogFont(HWND dialog) {
  const int dpi = platform::windowDpi(dialog);
  return CreateFontA(-MulDiv(8, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "MS Shell Dlg 2");
}

// The font the name maps to, through the system's substitutes.
std::string familyOf(HFONT font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  std::string family;
  if (const UINT size = GetOutlineTextMetricsA(screen, 0, nullptr); size > 0) {
    std::vector<char> metrics(size);
    auto* outline = reinterpret_cast<OUTLINETEXTMETRICA*>(metrics.data());
    if (GetOutlineTextMetricsA(screen, size, outline))
      family = metrics.data() + reinterpret_cast<std::uintptr_t>(outline->otmpFamilyName);
  }
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return family;
}

// One lies over the other, unless it is the frame around it.
bool overlapping(const RECT& a, const RECT& b) {
  RECT cut{};
  return IntersectRect(&cut, &a, &b) && !inside(a, b) && !inside(b, a);
}

void checkLayout(HWND dialog, const std::vector<HWND>& children, const RECT& client, HWND pictureControl) {
  const RECT picture = screenRect(pictureControl);
  HFONT font = dialogFont(dialog);
  std::printf("font %s\n", familyOf(font).c_str());
  int cutOff = 0;
  int overPicture = 0;
  int overlaps = 0;
  int cutLabels = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const RECT area = screenRect(children[i]);
    if (!inside(area, client)) ++cutOff;
    RECT overlap{};
    if (children[i] != pictureControl && IntersectRect(&overlap, &area, &picture)) ++overPicture;
    for (std::size_t j = i + 1; j < children.size(); ++j)
      if (overlapping(area, screenRect(children[j]))) {
        char text[2][64] = {};
        GetWindowTextA(children[i], text[0], sizeof text[0]);
        GetWindowTextA(children[j], text[1], sizeof text[1]);
        std::printf("overlap \"%s\" \"%s\"\n", text[0], text[1]);
        ++overlaps;
      }
    if (const int needed = platform::textRoomNeeded(children[i], font); needed > 0) {
      char text[64] = "";
      GetWindowTextA(children[i], text, sizeof text);
      const long width = area.right - area.left;
      std::printf("label %ld %d \"%s\"\n", width, needed, text);
      if (needed > width) ++cutLabels;
    }
  }
  DeleteObject(font);
  expect(children.size() > 20, "the dialog has its controls");
  expectEqual(cutOff, 0, "controls reaching past the dialog's edge");
  expectEqual(overPicture, 0, "controls overlapping the picture");
  expectEqual(overlaps, 0, "controls overlapping each other");
  expectEqual(cutLabels, 0, "labels too narrow for their text");
}

}  // namespace

void runDialogShot(const std::string& path) {
  HWND dialog = FindWindowA(nullptr, kDialogCaption);
  expect(dialog != nullptr, "the settings dialog is open");
  if (!dialog) return;
  const RECT frame = screenRect(dialog);
  RECT client{};
  GetClientRect(dialog, &client);
  MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
  HWND pictureControl = GetDlgItem(dialog, dialog::kPicture);
  const RECT picture = screenRect(pictureControl);

  checkLayout(dialog, platform::childWindowsOf(dialog), client, pictureControl);

  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  std::printf("dialog %d %d\n", width, height);
  std::printf("picture %ld %ld %ld %ld\n", picture.left - frame.left, picture.top - frame.top,
              picture.right - picture.left, picture.bottom - picture.top);
  HDC screen = GetDC(nullptr);
  platform::MemoryBitmap shot(screen, width, height);
  const bool copied = shot.valid() && BitBlt(shot.dc(), 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  expect(copied && platform::writeBmp(path, width, height, shot.pixels()), "the dialog is read back from the screen");
}

namespace {

struct ProcessWindows {
  DWORD process;
  HWND except;
  std::vector<HWND> found;
};

BOOL CALLBACK collectShownWindow(HWND window, LPARAM windows) {
  auto* wanted = reinterpret_cast<ProcessWindows*>(windows);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == wanted->process && window != wanted->except && IsWindowVisible(window)) wanted->found.push_back(window);
  return TRUE;
}

// The visible top-level windows of the dialog's process besides the dialog.
std::vector<HWND> othersOfDialog(HWND dialog) {
  ProcessWindows windows{0, dialog, {}};
  GetWindowThreadProcessId(dialog, &windows.process);
  EnumWindows(collectShownWindow, reinterpret_cast<LPARAM>(&windows));
  return windows.found;
}

std::vector<HWND> waitForOthers(HWND dialog, std::size_t count) {
  std::vector<HWND> others;
  for (int tries = 0; tries < 100 && (others = othersOfDialog(dialog)).size() < count; ++tries) Sleep(100);
  return others;
}

void clickAt(HWND control) {
  RECT area = screenRect(control);
  SetCursorPos((area.left + area.right) / 2, (area.top + area.bottom) / 2);
  INPUT clicks[2] = {};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, clicks, sizeof clicks[0]);
}

}  // namespace

void runFolderPickerCheck() {
  HWND dialog = FindWindowA(nullptr, kDialogCaption);
  expect(dialog != nullptr, "the settings dialog is open");
  HWND button = dialog ? GetDlgItem(dialog, dialog::kImageFolder) : nullptr;
  expect(button && IsWindowEnabled(button), "the folder button is there to press");
  if (!button) return;
  clickAt(button);
  const std::vector<HWND> pickers = waitForOthers(dialog, 1);
  expectEqual(pickers.size(), 1u, "folder pickers open");
  if (pickers.empty()) return;
  HWND picker = pickers.front();
  expect(GetWindow(picker, GW_OWNER) == dialog, "the picker's owner is the dialog");
  expect(!IsWindowEnabled(dialog), "the dialog takes no input while the picker is open");
  // A second press, as a user would try it.
  clickAt(button);
  Sleep(1000);
  expectEqual(othersOfDialog(dialog).size(), 1u, "folder pickers open after a second press");
  PostMessageA(picker, WM_COMMAND, IDCANCEL, 0);
  for (int tries = 0; tries < 50 && !othersOfDialog(dialog).empty(); ++tries) Sleep(100);
  expect(othersOfDialog(dialog).empty() && IsWindowEnabled(dialog), "the dialog is back once the picker is closed");
}

void runCarListDump() {
  HWND dialog = FindWindowA(nullptr, kDialogCaption);
  expect(dialog != nullptr, "the settings dialog is open");
  if (!dialog) return;
  HWND list = GetDlgItem(dialog, dialog::kCarList);
  const LRESULT count = list ? SendMessageA(list, LB_GETCOUNT, 0, 0) : LB_ERR;
  expect(count > 0, "the dialog lists car types");
  // Between processes the text travels in wide characters: asked for in narrow
  // ones, it would arrive unconverted.
  for (LRESULT item = 0; item < count; ++item) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, item, 0);
    if (length == LB_ERR) break;
    std::wstring name(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(name.data()));
    std::printf("car: %ls\n", name.c_str());
  }
}

}  // namespace skid::win32check
