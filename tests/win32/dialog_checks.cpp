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
#include "platform/win32/frame_dump.h"
#include "platform/win32/memory_bitmap.h"
#include "settings/config_dialog.h"

namespace skid::win32check {
namespace {

BOOL CALLBACK collectChild(HWND child, LPARAM found) {
  reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
  return TRUE;
}

RECT screenRect(HWND window) {
  RECT area{};
  GetWindowRect(window, &area);
  return area;
}

bool inside(const RECT& inner, const RECT& outer) {
  RECT cut{};
  return IntersectRect(&cut, &inner, &outer) && EqualRect(&cut, &inner);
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

  std::vector<HWND> children;
  EnumChildWindows(dialog, collectChild, reinterpret_cast<LPARAM>(&children));
  int cutOff = 0;
  int overPicture = 0;
  for (HWND child : children) {
    const RECT area = screenRect(child);
    RECT overlap{};
    if (!inside(area, client)) ++cutOff;
    if (child != pictureControl && IntersectRect(&overlap, &area, &picture)) ++overPicture;
  }
  expect(children.size() > 20, "the dialog has its controls");
  expectEqual(cutOff, 0, "controls reaching past the dialog's edge");
  expectEqual(overPicture, 0, "controls overlapping the picture");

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
