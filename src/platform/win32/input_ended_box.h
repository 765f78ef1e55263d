// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A message box over the full-screen saver. The saver's window covers every
// monitor and the box is modal, so a box that waited for its OK button alone
// would leave whoever comes to the screen with a black screen and a mouse that
// does nothing: a key, a click or a move of the mouse beyond the saver's slack
// ends the box as it would have ended the saver, and so do some seconds without
// anyone.
#pragma once
#include <windows.h>

namespace skid::platform {

inline constexpr DWORD kInputEndedBoxMilliseconds = 10000;

// MessageBoxA's arguments and result.
int showInputEndedBox(HWND owner, const char* text, const char* caption, UINT style);

}  // namespace skid::platform
