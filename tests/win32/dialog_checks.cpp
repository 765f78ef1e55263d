// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The settings dialog of a running saver seen from outside, as a user sees it:
// the car types its list offers.
#include <windows.h>

#include <cstdio>
#include <string>

#include "check.h"
#include "checks.h"
#include "settings/config_dialog.h"

namespace skid::win32check {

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
