// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/label_room.h"

#include <string>
#include <vector>

namespace skid::platform {
namespace {

std::wstring textOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

PixelRect placeIn(HWND dialog, HWND control) {
  RECT area{};
  GetWindowRect(control, &area);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  return {area.left, area.top, area.right, area.bottom};
}

BOOL CALLBACK collectChild(HWND child, LPARAM found) {
  reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
  return TRUE;
}

}  // namespace

std::vector<HWND> childWindowsOf(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(window, collectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

LabelStyle labelStyleOf(HWND control) {
  char className[16] = "";
  GetClassNameA(control, className, sizeof className);
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  if (_stricmp(className, "Static") == 0) {
    switch (style & SS_TYPEMASK) {
      case SS_LEFT: return {LabelKind::Text, TextAlign::Left};
      case SS_CENTER: return {LabelKind::Text, TextAlign::Centre};
      case SS_RIGHT: return {LabelKind::Text, TextAlign::Right};
      default: return {};
    }
  }
  if (_stricmp(className, "Button") == 0) {
    switch (style & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX: return {LabelKind::CheckBox, TextAlign::Left};
      default: return {};
    }
  }
  return {};
}

int textRoomNeeded(HWND control, HFONT font) {
  const LabelStyle style = labelStyleOf(control);
  if (style.kind == LabelKind::None) return 0;
  const std::wstring text = textOf(control);
  HDC dc = GetDC(control);
  if (!dc) return 0;
  HGDIOBJ previous = SelectObject(dc, font);
  RECT extent{};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  int room = extent.right - extent.left;
  // The box, and the space the control leaves between it and its text.
  if (style.kind == LabelKind::CheckBox) room += GetSystemMetrics(SM_CXMENUCHECK) + 2 * GetSystemMetrics(SM_CXEDGE);
  return room;
}

void fitLabelsToText(HWND dialog) {
  const std::vector<HWND> children = childWindowsOf(dialog);
  RECT client{};
  GetClientRect(dialog, &client);
  RECT gapUnits{0, 0, 2, 0};
  MapDialogRect(dialog, &gapUnits);
  const PixelRect area{client.left, client.top, client.right, client.bottom};
  for (HWND child : children) {
    const LabelStyle style = labelStyleOf(child);
    if (style.kind == LabelKind::None) continue;
    const int needed = textRoomNeeded(child, reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0)));
    const PixelRect place = placeIn(dialog, child);
    if (needed <= place.width()) continue;
    std::vector<PixelRect> others;
    for (HWND other : children)
      if (other != child) others.push_back(placeIn(dialog, other));
    const PixelRect fitted = fittedLabel(place, style.align, needed, others, area, gapUnits.right);
    SetWindowPos(child, nullptr, fitted.left, fitted.top, fitted.width(), fitted.bottom - fitted.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace skid::platform
